// SPDX-License-Identifier: GPL-2.0-or-later
// The picture's keyboard: the hidden field that a computer's keys and a
// phone's on-screen keyboard type into. What the field gains or loses goes
// to the game as typed text and Backspaces; a word being composed (phone
// keyboards send the word so far with each letter) goes once it is
// composed, and only what is new. The field holds the line the game is
// editing, so that the phone's keyboard edits what the player sees, after a
// blank that stays there: from an empty field a Backspace would tell the
// page nothing.
'use strict';
window.MorvandiaTyping = function (field, game) {
  var LEAD = ' ';
  // The field's text as the game has it: the lead, then the game's line.
  var delivered = LEAD;
  var composing = false;

  function show(line) {
    field.value = delivered = LEAD + line;
    field.setSelectionRange(field.value.length, field.value.length);
  }

  // Sends the change from `delivered` to `now`: what lies between their
  // common start and their common end is deleted and the new text typed;
  // an edit before the end is made there (Left keys), and the cursor then
  // goes back to the end. Deleting the lead is a Backspace at the line's
  // start.
  function sendChange(now) {
    var old = delivered, start = 0, end = 0;
    while (start < old.length && start < now.length && old[start] === now[start]) start++;
    while (end < old.length - start && end < now.length - start &&
           old[old.length - 1 - end] === now[now.length - 1 - end]) end++;
    var removed = old.length - start - end, added = now.slice(start, now.length - end);
    for (var i = 0; i < end && (removed || added); i++) game.key('ArrowLeft');
    for (i = 0; i < removed; i++) game.key('Backspace');
    if (added) game.text(added);
    if (end > 0 && (removed || added)) game.key('End');
    delivered = now;
  }

  function deliver() {
    if (!game.running()) {
      show('');
      return;
    }
    // A line break typed (a phone's Enter, text pasted) enters the line
    // before it; the game's next line starts empty.
    var lines = field.value.split(/\r\n|\r|\n/);
    lines.forEach(function (line, index) {
      if (index > 0) {
        game.key('Enter');
        delivered = LEAD;
        line = LEAD + line;
      }
      sendChange(line);
    });
    var line = delivered.charAt(0) === LEAD ? delivered.slice(LEAD.length) : delivered;
    if (field.value !== LEAD + line) show(line);
  }

  field.addEventListener('compositionstart', function () { composing = true; });
  field.addEventListener('compositionend', function () {
    composing = false;
    deliver();
  });
  field.addEventListener('input', function (event) {
    if (!composing && !event.isComposing) deliver();
  });
  // Enter reaches the game as a key, not through the field; the game's
  // next line starts empty.
  field.addEventListener('keydown', function (event) {
    if (event.key === 'Enter' && !event.isComposing && !composing) show('');
  });
  field.addEventListener('focus', function () {
    field.setSelectionRange(field.value.length, field.value.length);
  });

  show('');
  return {
    // The game's line as it stands after an edit the field did not make (a
    // command recalled, Esc, Backspace from a computer's keys): the field
    // takes it, unless a word is being composed there.
    lineEdited: function (line) {
      if (!composing && field.value !== LEAD + line) show(line);
    },
    // The game waits for something new: nothing the field held is being
    // edited any more.
    awaiting: function () {
      if (composing) delivered = LEAD;
      else show('');
    },
  };
};
