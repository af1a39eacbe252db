// SPDX-License-Identifier: GPL-2.0-or-later
// The page's stored folder: the files the program keeps there (traces,
// saved games, recovery traces and their locks) live in the browser's
// IndexedDB, one entry a file or folder keyed by its whole path, as
// Emscripten's IDBFS keeps them. Several tabs may have the page open at
// once, each with the folder in its own memory: a tab writes and removes
// only the entries of what it changed itself, and takes in what other tabs
// stored or removed before it starts a run, so that no tab ever removes a
// file it did not remove itself.
'use strict';
var morvandiaStorage = function (FS, folder) {
  var IDBFS = FS.filesystems.IDBFS;
  var O_TRUNC = 512;
  var db = null;
  // The paths this tab changed since it last wrote them to the storage.
  var changed = new Set();
  // What the storage held of each path, as this tab last wrote or read it:
  // its time, in ms since the epoch.
  var known = new Map();
  var writing = 0;   // writes to the storage not yet done
  var taking = 0;    // above 0 while stored entries are put in the folder
  var state = function () {};

  // A file's fsync would have IDBFS write the tab's whole folder and remove
  // what the tab does not have. The page writes what changed when the
  // program next waits instead, all in one transaction: a file written
  // beside and renamed reaches the storage only under its final name.
  IDBFS.syncfs = function (mount, populate, callback) { callback(null); };

  function absolute(path) {
    if (path[0] !== '/') path = FS.cwd() + '/' + path;
    var parts = [];
    path.split('/').forEach(function (part) {
      if (part === '..') parts.pop();
      else if (part && part !== '.') parts.push(part);
    });
    return '/' + parts.join('/');
  }
  function note(path) {
    if (taking) return;
    path = typeof path === 'string' ? absolute(path) : FS.getPath(path);
    if (path.startsWith(folder + '/')) changed.add(path);
  }
  // The file system's calls that change what a path holds note the path
  // once they succeeded.
  function track(name, paths) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(this, arguments);
      paths(arguments, result);
      return result;
    };
  }
  track('mknod', function (args) { note(args[0]); });
  track('write', function (args) { note(args[0].node); });
  track('truncate', function (args) { note(args[0]); });
  track('chmod', function (args) { note(args[0]); });
  track('utime', function (args) { note(args[0]); });
  track('unlink', function (args) { note(args[0]); });
  track('rmdir', function (args) { note(args[0]); });
  track('rename', function (args) {
    var from = absolute(args[0]), to = absolute(args[1]);
    note(from);
    note(to);
    // A folder moved moves everything in it.
    known.forEach(function (time, path) { if (path.startsWith(from + '/')) note(path); });
    if (FS.isDir(FS.stat(to).mode)) walk(to, note);
    // The files open there keep their new names: the file system tells an
    // open file's state (fstat) by its name.
    FS.streams.forEach(function (stream) {
      if (!stream || typeof stream.path !== 'string') return;
      if (stream.path === from) stream.path = to;
      else if (stream.path.startsWith(from + '/')) stream.path = to + stream.path.slice(from.length);
    });
  });

  function walk(path, visit) {
    FS.readdir(path).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var inner = path + '/' + name;
      visit(inner);
      if (FS.isDir(FS.stat(inner).mode)) walk(inner, visit);
    });
  }

  // What the storage is to hold for `path` now: IDBFS's entry, null when
  // the path holds nothing (or nothing the storage keeps).
  function entryOf(path) {
    var node, stat;
    try {
      node = FS.lookupPath(path).node;
      stat = FS.stat(path);
    } catch (gone) {
      return null;
    }
    if (FS.isDir(stat.mode)) return { timestamp: stat.mtime, mode: stat.mode };
    if (!FS.isFile(stat.mode)) return null;
    // A copy of the bytes the file holds: the file's own array may be
    // larger than the file, and stays the file's to grow.
    var data = node.contents, bytes;
    if (!data) bytes = new Uint8Array(0);
    else if (data.subarray) bytes = data.slice(0, node.usedBytes);
    else bytes = new Uint8Array(data.slice(0, node.usedBytes));
    return { timestamp: stat.mtime, mode: stat.mode, contents: bytes };
  }

  function failed(text) {
    return function (event) {
      if (event && event.preventDefault) event.preventDefault();
      state('failed', text);
    };
  }

  // Writes what this tab changed; the page's root tells meanwhile whether
  // the storage is behind ("saving") or not ("saved").
  function save() {
    if (!db || !changed.size) return;
    var paths = Array.from(changed).sort();
    changed.clear();
    // What is gone is removed only where this tab knew it: a file made and
    // removed again here may have the name of one another tab made.
    var entries = paths.map(function (path) { return [path, entryOf(path)]; }).filter(function (pair) {
      return pair[1] || known.has(pair[0]);
    });
    if (!entries.length) return;
    var transaction;
    try {
      transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (error) {
      state('failed', 'No se pudieron guardar los rastros en este navegador.');
      return;
    }
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    entries.forEach(function (pair) {
      if (pair[1]) store.put(pair[1], pair[0]);
      else store.delete(pair[0]);
    });
    writing++;
    state('saving');
    var finished = function (ok) {
      writing--;
      if (ok) {
        entries.forEach(function (pair) {
          if (pair[1]) known.set(pair[0], pair[1].timestamp.getTime());
          else known.delete(pair[0]);
        });
      } else {
        state('failed', 'No se pudieron guardar los rastros en este navegador.');
      }
      if (!writing) state(changed.size ? 'saving' : 'saved');
    };
    transaction.oncomplete = function () { finished(true); };
    transaction.onabort = function () { finished(false); };
  }

  // Takes into the folder what other tabs stored or removed since this tab
  // last looked, leaving what this tab changed and has not written yet;
  // then `done`. The storage's transactions run in the order they were
  // asked for, so this tab's own writes are in the storage by then.
  function refresh(done) {
    if (!db) {
      done();
      return;
    }
    save();
    var transaction;
    try {
      transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
    } catch (error) {
      done();
      return;
    }
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    var stored = new Map(), wanted = [];
    store.index('timestamp').openKeyCursor().onsuccess = function (event) {
      var cursor = event.target.result;
      if (cursor) {
        stored.set(cursor.primaryKey, cursor.key.getTime());
        cursor.continue();
        return;
      }
      stored.forEach(function (time, path) {
        if (changed.has(path) || (known.get(path) === time && exists(path))) return;
        wanted.push(path);
      });
      wanted.sort().forEach(function (path) {
        store.get(path).onsuccess = function (got) { take(path, got.target.result); };
      });
    };
    transaction.oncomplete = function () {
      // Removed by another tab: gone here too. Folders stay.
      taking++;
      known.forEach(function (time, path) {
        if (stored.has(path) || changed.has(path)) return;
        known.delete(path);
        try {
          if (FS.isFile(FS.stat(path).mode)) FS.unlink(path);
        } catch (gone) {}
      });
      taking--;
      done();
    };
    transaction.onabort = function (event) {
      failed('No se pudieron leer los rastros guardados en este navegador.')(event);
      done();
    };
  }
  function exists(path) {
    try {
      FS.lookupPath(path);
      return true;
    } catch (gone) {
      return false;
    }
  }
  function take(path, entry) {
    if (!entry) return;
    taking++;
    try {
      if (FS.isDir(entry.mode)) {
        FS.mkdirTree(path, entry.mode);
      } else {
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, entry.contents, { canOwn: true });
      }
      FS.chmod(path, entry.mode);
      FS.utime(path, entry.timestamp, entry.timestamp);
      known.set(path, entry.timestamp.getTime());
    } catch (error) {
      console.error('morvandia: ' + path + ': ' + error);
    }
    taking--;
  }

  return {
    // Opens the storage and takes in what it holds; `done(ok)`.
    // `onState(state, text)` hears "saving", "saved", and "failed" with
    // what to tell the player.
    open: function (onState, done) {
      state = onState;
      IDBFS.getDB(folder, function (error, opened) {
        if (error || !opened) {
          done(false);
          return;
        }
        db = opened;
        refresh(function () { done(true); });
      });
    },
    save: save,
    refresh: refresh,
  };
};

// The claims of the page's runs on their games, held until a run drops
// them or its tab closes: the browser's own locks, which every tab of the
// page shares. A browser without them grants what this tab does not hold.
var morvandiaLocks = function () {
  var held = new Map();  // each name's release
  return {
    // Tries to take the lock of `name` without waiting; `done(1)` when it
    // is taken, `done(0)` when a tab (this one too) holds it already.
    tryLock: function (name, done) {
      if (held.has(name)) {
        done(0);
      } else if (!navigator.locks) {
        held.set(name, function () {});
        done(1);
      } else {
        var answered = false;
        var answer = function (taken) {
          if (answered) return;
          answered = true;
          done(taken);
        };
        navigator.locks.request(name, { ifAvailable: true }, function (lock) {
          if (!lock) return answer(0);
          return new Promise(function (release) {
            held.set(name, release);
            answer(1);
          });
        }).catch(function () { answer(0); });
      }
    },
    unlock: function (name) {
      var release = held.get(name);
      held.delete(name);
      if (release) release();
    },
  };
};
