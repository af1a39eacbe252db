// SPDX-License-Identifier: GPL-2.0-or-later
// A choice the player makes on the page (the view, the edition), kept in
// the browser's storage under `key`. The address may make it instead
// (?PARAMETER=VALUE) and wins over the one kept, until the player chooses
// on the page: that choice is kept, and the address gives way to it.
'use strict';
var morvandiaChoice = function (key, parameter, values) {
  return {
    // The address's choice, else the one kept, else null.
    initial: function () {
      var asked = new URLSearchParams(location.search).get(parameter);
      if (values.indexOf(asked) >= 0) return asked;
      var kept = null;
      try { kept = localStorage.getItem(key); } catch (unavailable) {}
      return values.indexOf(kept) >= 0 ? kept : null;
    },
    keep: function (value) {
      try { localStorage.setItem(key, value); } catch (unavailable) {}
      var params = new URLSearchParams(location.search);
      if (!params.has(parameter)) return;
      params.delete(parameter);
      var query = params.toString();
      try { history.replaceState(null, '', location.pathname + (query ? '?' + query : '') + location.hash); }
      catch (refused) {}
    },
  };
};
