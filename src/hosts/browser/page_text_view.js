// SPDX-License-Identifier: GPL-2.0-or-later
// The text view: the game's lines as the page's own text (the transcript,
// shown), an ordinary input for the command and, whenever the game waits
// for something else, buttons that send the keys it takes there. Also what
// both views share on phones: which view is shown, the page following the
// part of the screen the on-screen keyboard leaves, the page's buttons
// folded into one on small screens, and taps on the picture's menu and its
// "ESC". Its words are the edition's (page_edition.js).
'use strict';
window.MorvandiaTextView = function (game, edition) {
  var $ = function (id) { return document.getElementById(id); };
  var root = document.documentElement, body = document.body;
  var log = $('transcript'), placeWord = $('place-word'), placeRoom = $('place-room');
  var entry = $('entry'), lineForm = $('line-form'), input = $('line'), commands = $('commands');
  var choices = $('choices'), viewButton = $('view'), menuButton = $('menu-button'), controls = $('controls');
  var viewChoice = morvandiaChoice('morvandia.vista', 'vista', ['texto', 'pantalla']);
  // The buttons beside the input: each one's word, and the word of the
  // command it sends or the key.
  var COMMANDS = [['earlierText', null, 'PageUp'], ['undo', 'undoCommand'], ['end', 'endCommand']];
  var word = edition.word;

  // What the game waits for, as the program last told it.
  var waiting = { kind: 'none', detail: {} };
  var editorLine = '';       // the game's line, as last told
  var recalling = false;     // Up or Down sent from the input: it takes the line told next
  var queued = [];           // what was sent while the game was not reading a line
  var ended = false;         // a run has ended since the page opened
  var prompted = false;      // the run has asked for a command: the commands make sense
  var view = null;

  // --- Which view: asked for in the address, else as kept, else the text
  // where the primary pointer is coarse (phones and tablets).
  function initialView() {
    return viewChoice.initial() ||
           (window.matchMedia && matchMedia('(pointer: coarse)').matches ? 'texto' : 'pantalla');
  }
  function textShown() { return view === 'texto'; }
  // The game's line is made what the input holds, when the two differ.
  function handInputToGame() {
    if (input.value === editorLine) return;
    game.key('Escape');
    game.text(input.value);
  }

  function setView(next) {
    var before = view;
    view = next;
    body.classList.toggle('text-view', next === 'texto');
    viewButton.textContent = word(next === 'texto' ? 'screenView' : 'textView');
    if (before === null || before === next) return;
    if (next === 'pantalla') {
      // What the input held goes on being typed in the picture's line.
      if (waiting.kind === 'line') handInputToGame();
      input.value = '';
      game.focusPicture();
    } else {
      input.value = waiting.kind === 'line' ? editorLine : '';
      render();
      focusEntry();
      stick(true);
    }
  }
  viewButton.addEventListener('click', function () {
    var next = textShown() ? 'pantalla' : 'texto';
    viewChoice.keep(next);
    closeMenu();
    setView(next);
  });

  // --- The log: the newest line stays in sight unless the player scrolled
  // back to read. A line that the game's window wrapped (it ends in a
  // blank) flows on into the next, and so does a long line of the help
  // that a sentence goes on from, so that paragraphs wrap to the screen.
  var stuck = true, stickPending = false, scrolledTo = -1;
  function stick(force) {
    if (force) stuck = true;
    if (stickPending || !textShown()) return;
    stickPending = true;
    requestAnimationFrame(function () {
      stickPending = false;
      if (!stuck) return;
      log.scrollTop = log.scrollHeight;
      scrolledTo = log.scrollTop;
    });
  }
  // Only the player's own scrolling unsticks the log; its scroll events
  // may come after more lines arrived.
  log.addEventListener('scroll', function () {
    if (log.scrollTop === scrolledTo) return;
    stuck = log.scrollTop + log.clientHeight >= log.scrollHeight - 24;
  });
  function flowsOn(line, next) {
    return line.length >= 50 && /[\p{L}\p{N},;]$/u.test(line) && /^\s*\p{Ll}/u.test(next);
  }
  new MutationObserver(function (changes) {
    changes.forEach(function (change) {
      change.addedNodes.forEach(function (line) {
        var text = line.textContent, before = line.previousElementSibling;
        if (text.slice(0, 2) === '\u25ba ') line.className = 'typed';
        else if (text.charAt(text.length - 1) === ' ') line.className = 'wraps';
        if (before && !before.className && flowsOn(before.textContent, text)) before.className = 'wraps';
      });
    });
    stick(false);
  }).observe(log, { childList: true });
  if (window.ResizeObserver) new ResizeObserver(function () { stick(false); }).observe(log);

  // --- The entry: the input while the game reads a line (or works), else
  // buttons for what it waits for.
  function button(label, act, options) {
    var element = document.createElement('button');
    element.type = 'button';
    element.textContent = label;
    if (options && options.current) element.setAttribute('aria-current', 'true');
    if (options && options.inert) element.setAttribute('aria-disabled', 'true');
    element.addEventListener('click', function () {
      if (element.getAttribute('aria-disabled') !== 'true') act();
    });
    return element;
  }
  function pressing(key) { return function () { game.key(key); }; }
  function typing(text) { return function () { game.text(text); }; }

  function offered() {
    var detail = waiting.detail;
    if (!game.running()) {
      var start = [button(word(ended ? 'startNew' : 'start'), game.start)];
      if (ended) start.push(button(word('continueGame'), function () { $('continue').click(); }));
      return start;
    }
    switch (waiting.kind) {
      case 'menu':
        return (detail.entries || []).map(function (item, index) {
          return button(item.text, function () { choose(index); }, { current: index === detail.selected });
        });
      case 'pager':
        return [button(word('previous'), pressing('PageUp'), { inert: detail.first <= 1 }),
                button(word('next'), pressing('PageDown'), { inert: detail.last >= detail.count }),
                button(word('back'), pressing('Escape'))];
      case 'key':
        return [button(word('goOn'), pressing('Enter'))];
      case 'yesno':
        // The keys that answer, as the program told them.
        return [button(word('yes'), typing(detail.yes)), button(word('no'), typing(detail.no))];
    }
    return null;
  }

  function render() {
    if (!textShown()) return;
    var hadFocus = entry.contains(document.activeElement) || document.activeElement === body;
    var buttons = offered();
    lineForm.hidden = !!buttons;
    commands.hidden = !!buttons || !prompted;
    choices.hidden = !buttons;
    choices.dataset.kind = game.running() ? waiting.kind : 'start';
    if (buttons) {
      choices.replaceChildren.apply(choices, buttons);
    } else {
      choices.replaceChildren();
      var atCommand = !(waiting.kind === 'line' && waiting.detail.file);
      Array.prototype.forEach.call(commands.children, function (element, index) {
        element.hidden = !atCommand && COMMANDS[index][1] !== null;
      });
    }
    // The focus stays in the entry, but the keyboard opens only for a line.
    if (hadFocus && (buttons || waiting.kind === 'line')) focusEntry();
  }
  // The input when it is shown, else the chosen entry or the first button.
  function focusEntry() {
    if (!textShown()) return;
    if (!lineForm.hidden) {
      input.focus();
      return;
    }
    var first = choices.querySelector('[aria-current]') || choices.firstChild;
    if (first) first.focus();
  }

  function showCommands() {
    commands.replaceChildren.apply(commands, COMMANDS.map(function (command) {
      return button(word(command[0]), function () {
        send(command[1] === null ? { key: command[2] } : { line: word(command[1]), command: true });
      });
    }));
  }

  // What the input and its buttons send (a line, or a key) goes to the game
  // when it reads a line, a command's only for a command's buttons; until
  // then it waits here.
  function fits(item) {
    return waiting.kind === 'line' && game.running() && !(item.command && waiting.detail.file);
  }
  function send(item) {
    if (!fits(item)) {
      queued.push(item);
    } else if (item.key) {
      game.key(item.key);
    } else {
      editorLine = '';
      game.line(item.line);
    }
    stick(true);
  }
  lineForm.addEventListener('submit', function (event) {
    event.preventDefault();
    var line = input.value;
    input.value = '';
    send({ line: line });
  });
  // A phone keyboard's Enter may come as a line break typed.
  input.addEventListener('beforeinput', function (event) {
    if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
      event.preventDefault();
      lineForm.requestSubmit();
    }
  });
  input.addEventListener('keydown', function (event) {
    if (event.isComposing) return;
    if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      // The game recalls its commands: the line as typed here is its
      // prefix.
      event.preventDefault();
      if (waiting.kind !== 'line' || !game.running()) return;
      handInputToGame();
      recalling = true;
      game.key(event.key);
    } else if (event.key === 'PageUp' || event.key === 'PageDown') {
      event.preventDefault();
      send({ key: event.key });
    } else if (event.key === 'F11' || event.key === 'Pause' || event.key === 'Cancel' ||
               (event.altKey && event.key === 'Enter')) {
      // Full screen and Ctrl+Pause, as in the picture.
      game.keydown(event);
    } else if (event.key === 'Escape') {
      input.value = '';
    }
  });

  // Keys pressed elsewhere in the text view (a computer's keyboard on the
  // buttons or the log) go to the game as in the picture, but those that
  // work the page itself: Tab, Enter and the space bar on a button, the
  // page's own controls.
  document.addEventListener('keydown', function (event) {
    if (!textShown() || event.defaultPrevented) return;
    var target = event.target;
    if (target === input || controls.contains(target) || event.key === 'Tab') return;
    if (target.tagName === 'BUTTON' && (event.key === 'Enter' || event.key === ' ')) return;
    var printable = event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey;
    // Typing where the input is shown types into it.
    if (printable && !lineForm.hidden && game.running()) {
      input.focus();
      return;
    }
    game.keydown(event);
    if (!event.defaultPrevented && game.running() && printable) {
      event.preventDefault();
      game.text(event.key);
    }
  });
  log.addEventListener('click', function () {
    if (!game.running() && String(window.getSelection()) === '') game.start();
  });

  // --- The menu's entries chosen by a button or a tap: Up or Down to the
  // entry, then Enter.
  function choose(index) {
    if (waiting.kind !== 'menu') return;
    var steps = index - waiting.detail.selected;
    for (var i = 0; i < Math.abs(steps); i++) game.key(steps < 0 ? 'ArrowUp' : 'ArrowDown');
    game.key('Enter');
  }
  // Whether the cell is on the run of cells, or a column beside it: a
  // finger is wider than a letter.
  function within(cells, column, row) {
    return !!cells && row === cells.row && column >= cells.column - 1 && column <= cells.column + cells.width;
  }

  // --- The page's buttons folded into one on small screens.
  function closeMenu() {
    controls.classList.remove('open');
    menuButton.setAttribute('aria-expanded', 'false');
  }
  menuButton.addEventListener('click', function () {
    var open = !controls.classList.contains('open');
    controls.classList.toggle('open', open);
    menuButton.setAttribute('aria-expanded', String(open));
  });
  controls.addEventListener('click', function (event) {
    if (event.target.tagName === 'BUTTON' && event.target !== menuButton) closeMenu();
  });
  $('trace-file').addEventListener('change', closeMenu);
  document.addEventListener('keydown', function (event) {
    if (event.key === 'Escape' && controls.classList.contains('open')) {
      closeMenu();
      menuButton.focus();
    }
  }, true);
  document.addEventListener('pointerdown', function (event) {
    if (controls.classList.contains('open') && !controls.contains(event.target)) closeMenu();
  });

  // --- The visible part of the screen: when an on-screen keyboard covers
  // part of it, the page takes what is left, so that the input and the
  // newest lines stay above the keyboard. Not while the player zooms in.
  function followViewport() {
    var visible = window.visualViewport;
    if (!visible) return;
    var zoomed = visible.scale > 1.01;
    root.style.setProperty('--visible-height', zoomed ? '100%' : visible.height + 'px');
    root.style.setProperty('--visible-top', zoomed ? '0px' : visible.offsetTop + 'px');
    // Too little height for the line at the top: the game's lines take it.
    root.classList.toggle('cramped', !zoomed && visible.height < 260);
    stick(false);
  }
  if (window.visualViewport) {
    visualViewport.addEventListener('resize', followViewport);
    visualViewport.addEventListener('scroll', followViewport);
  }
  followViewport();
  showCommands();
  setView(initialView());
  render();
  edition.follow(function () {
    showCommands();
    setView(view);
    render();
  });

  return {
    textShown: textShown,
    // The program's notices (page_library.js).
    awaiting: function (kind, detailJson) {
      var detail = {};
      try { detail = detailJson ? JSON.parse(detailJson) : {}; } catch (malformed) {}
      waiting = { kind: kind, detail: detail };
      if (kind === 'line' && !detail.file) prompted = true;
      var next = queued.findIndex(fits);
      if (next >= 0) {
        var item = queued.splice(next, 1)[0];
        // Sent once the program waits: not from inside its own call.
        Promise.resolve().then(function () { send(item); });
      }
      render();
    },
    status: function (word, room) {
      placeWord.textContent = word;
      placeRoom.textContent = room;
    },
    lineEdited: function (line) {
      editorLine = line;
      if (recalling && textShown()) {
        input.value = line;
        input.setSelectionRange(line.length, line.length);
      }
      recalling = false;
    },
    runStarted: function () {
      prompted = false;
      body.classList.remove('run-ended');
      render();
    },
    runEnded: function () {
      ended = true;
      // The page's notice says again the lines it has just added.
      body.classList.add('run-ended');
      waiting = { kind: 'none', detail: {} };
      queued = [];
      placeWord.textContent = placeRoom.textContent = '';
      render();
    },
    // A tap on the picture at (x, y) of its 640 x 350 pixels: the menu's
    // entry or the help's "ESC" there, if any, is chosen.
    tapPicture: function (x, y) {
      var column = Math.floor(x / 8) + 1, row = Math.floor(y / 14) + 1;
      if (waiting.kind === 'menu') {
        var entries = waiting.detail.entries || [];
        for (var i = 0; i < entries.length; i++) {
          if (within(entries[i], column, row)) choose(i);
        }
      }
      if (waiting.kind === 'pager' && within(waiting.detail.escape, column, row)) game.key('Escape');
    },
  };
};
