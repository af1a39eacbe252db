// SPDX-License-Identifier: GPL-2.0-or-later
// The edition the page plays, Spanish or English: as the address asks
// (?lang=es, ?lang=en), else as chosen on the start screen and kept, else
// Spanish. The page's own words (`words`, page_words.js) and its language
// follow it. The page's fixed words are marked in it by their keys: an
// element's text by data-words, its aria-label by data-words-label; each
// button with data-edition chooses that edition, and is hidden while it is
// the one played.
'use strict';
var morvandiaEdition = function (words) {
  var choice = morvandiaChoice('morvandia.idioma', 'lang', Object.keys(words));
  var language = choice.initial() || 'es';
  var followers = [];

  // The word `key` of the edition, with `value` in place of its "{}".
  function word(key, value) {
    var text = words[language][key];
    return value === undefined ? text : text.replace('{}', function () { return String(value); });
  }
  function each(selector, act) {
    Array.prototype.forEach.call(document.querySelectorAll(selector), act);
  }
  function show() {
    document.documentElement.lang = language;
    // The command's input tells a phone's keyboard which language it takes.
    document.getElementById('line').lang = language;
    each('[data-words]', function (element) { element.textContent = word(element.dataset.words); });
    each('[data-words-label]', function (element) {
      element.setAttribute('aria-label', word(element.dataset.wordsLabel));
    });
    each('[data-edition]', function (element) { element.hidden = element.dataset.edition === language; });
  }
  each('[data-edition]', function (element) {
    element.addEventListener('click', function () {
      language = element.dataset.edition;
      choice.keep(language);
      show();
      followers.forEach(function (follow) { follow(); });
    });
  });
  show();

  return {
    language: function () { return language; },
    word: word,
    // Has `follow()` called after each edition chosen on the page, once its
    // fixed words are shown.
    follow: function (follow) { followers.push(follow); },
  };
};
