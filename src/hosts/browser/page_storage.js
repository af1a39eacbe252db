// SPDX-License-Identifier: GPL-2.0-or-later
// The page's stored folder: the files the program keeps there (traces,
// saved games, recovery traces and their locks) live in the browser's
// IndexedDB, one entry a file or folder keyed by its whole path, as
// Emscripten's IDBFS keeps them; a file larger than a part is kept in parts
// of its own (entries that IDBFS's listing does not show), so that what a
// command adds to a long recovery trace is written without the rest.
// Several tabs may have the page open at once, each with the folder in its
// own memory: a tab writes and removes only the entries of what it changed
// itself, and takes in what other tabs stored or removed before it starts a
// run, so that no tab ever removes a file it did not remove itself.
'use strict';
var morvandiaStorage = function (FS, folder) {
  var IDBFS = FS.filesystems.IDBFS;
  var STORE = IDBFS.DB_STORE_NAME;
  var PART_BYTES = 65536;
  var O_APPEND = 1024;
  var db = null;
  // The paths this tab changed since it last wrote them to the storage,
  // each with the first byte of its contents that changed (Infinity: only
  // its time or mode).
  var changed = new Map();
  // What the storage holds of each path as this tab last wrote or read it:
  // its time (ms since the epoch) and its number of parts (0: kept whole).
  var known = new Map();
  // Paths whose last write failed: the next writes them whole.
  var wholeNext = new Set();
  var writing = 0;  // writes to the storage not yet done
  var taking = 0;   // above 0 while stored entries are put in the folder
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
  // Notes that `path` (a path or a node) changed from byte `from` on.
  function note(path, from) {
    if (taking) return;
    path = typeof path === 'string' ? absolute(path) : FS.getPath(path);
    if (!path.startsWith(folder + '/')) return;
    var before = changed.has(path) ? changed.get(path) : Infinity;
    changed.set(path, Math.min(before, from === undefined ? Infinity : from));
  }
  // The file system's calls that change what a path holds note the path
  // once they succeeded.
  function track(name, noteArguments) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(this, arguments);
      noteArguments(arguments);
      return result;
    };
  }
  track('mknod', function (args) { note(args[0], 0); });
  track('truncate', function (args) { note(args[0], args[1]); });
  track('chmod', function (args) { note(args[0]); });
  track('utime', function (args) { note(args[0]); });
  track('unlink', function (args) { note(args[0], 0); });
  track('rmdir', function (args) { note(args[0], 0); });
  track('rename', function (args) {
    var from = absolute(args[0]), to = absolute(args[1]);
    note(from, 0);
    note(to, 0);
    // A folder moved moves everything in it.
    known.forEach(function (entry, path) { if (path.startsWith(from + '/')) note(path, 0); });
    if (FS.isDir(FS.stat(to).mode)) walk(to, function (path) { note(path, 0); });
    // The files open there keep their new names: the file system tells an
    // open file's state (fstat) by its name.
    FS.streams.forEach(function (stream) {
      if (!stream || typeof stream.path !== 'string') return;
      if (stream.path === from) stream.path = to;
      else if (stream.path.startsWith(from + '/')) stream.path = to + stream.path.slice(from.length);
    });
  });
  var write = FS.write;
  FS.write = function (stream, buffer, offset, length, position) {
    var at = stream.flags & O_APPEND ? stream.node.usedBytes : (position === undefined ? stream.position : position);
    var result = write.apply(this, arguments);
    note(stream.node, at);
    return result;
  };

  function walk(path, visit) {
    FS.readdir(path).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var inner = path + '/' + name;
      visit(inner);
      if (FS.isDir(FS.stat(inner).mode)) walk(inner, visit);
    });
  }

  // The key of a large file's part; a path holds no NUL, so a path's parts
  // follow it and no other path's.
  function partKey(path, index) {
    return path + '\u0000' + String(index).padStart(6, '0');
  }
  function parts(path, first, last) {
    return IDBKeyRange.bound(partKey(path, first), partKey(path, last));
  }

  // What to write for `path` changed from byte `from` on: its entry (IDBFS's
  // for a folder or a small file; for a large one its time, mode, size and
  // number of parts) and the parts that changed; nothing when the path
  // holds nothing the storage keeps.
  function writeOf(path, from) {
    var node, stat;
    try {
      node = FS.lookupPath(path).node;
      stat = FS.stat(path);
    } catch (gone) {
      return null;
    }
    if (FS.isDir(stat.mode)) return { entry: { timestamp: stat.mtime, mode: stat.mode }, parts: [], count: 0 };
    if (!FS.isFile(stat.mode)) return null;
    // Copies of the bytes: the file's own array may be larger than the
    // file, and stays the file's to grow.
    var size = node.usedBytes, data = node.contents || new Uint8Array(0);
    var bytes = function (begin, end) {
      return data.subarray ? data.slice(begin, end) : new Uint8Array(data.slice(begin, end));
    };
    if (size <= PART_BYTES) {
      return { entry: { timestamp: stat.mtime, mode: stat.mode, contents: bytes(0, size) }, parts: [], count: 0 };
    }
    var count = Math.ceil(size / PART_BYTES), before = known.get(path);
    var first = before && before.parts && !wholeNext.has(path) ? Math.floor(Math.min(from, size) / PART_BYTES) : 0;
    var written = [];
    for (var index = first; index < count; index++) {
      written.push(bytes(index * PART_BYTES, Math.min(size, (index + 1) * PART_BYTES)));
    }
    return { entry: { timestamp: stat.mtime, mode: stat.mode, size: size, parts: count }, parts: written,
             first: first, count: count };
  }

  // Writes what this tab changed; the page's root tells meanwhile whether
  // the storage is behind ("saving") or not ("saved").
  function save() {
    if (!db || !changed.size) return;
    var paths = Array.from(changed.keys()).sort();
    var writes = paths.map(function (path) {
      return { path: path, write: writeOf(path, changed.get(path)), before: known.get(path) };
    }).filter(function (item) {
      // What is gone is removed only where this tab knew it: a file made
      // and removed again here may have the name of one another tab made.
      return item.write || item.before;
    });
    changed.clear();
    paths.forEach(function (path) { wholeNext.delete(path); });
    if (!writes.length) return;
    var transaction;
    try {
      transaction = db.transaction([STORE], 'readwrite');
    } catch (error) {
      state('failed', 'notSaved');
      return;
    }
    var store = transaction.objectStore(STORE);
    writes.forEach(function (item) {
      var write = item.write, path = item.path;
      if (write) {
        write.parts.forEach(function (part, index) { store.put(part, partKey(path, write.first + index)); });
        store.put(write.entry, path);
      } else {
        store.delete(path);
      }
      if (item.before && item.before.parts > (write ? write.count : 0)) {
        store.delete(parts(path, write ? write.count : 0, 999999));
      }
    });
    writing++;
    state('saving');
    var finished = function (ok) {
      writing--;
      writes.forEach(function (item) {
        if (!ok) wholeNext.add(item.path);
        else if (item.write) known.set(item.path, { time: item.write.entry.timestamp.getTime(), parts: item.write.count });
        else known.delete(item.path);
      });
      if (!ok) state('failed', 'notSaved');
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
      transaction = db.transaction([STORE], 'readonly');
    } catch (error) {
      done();
      return;
    }
    var store = transaction.objectStore(STORE);
    var stored = new Map();
    store.index('timestamp').openKeyCursor().onsuccess = function (event) {
      var cursor = event.target.result;
      if (cursor) {
        stored.set(cursor.primaryKey, cursor.key.getTime());
        cursor.continue();
        return;
      }
      Array.from(stored.keys()).sort().forEach(function (path) {
        var before = known.get(path);
        if (changed.has(path) || (before && before.time === stored.get(path) && exists(path))) return;
        store.get(path).onsuccess = function (got) {
          var entry = got.target.result;
          if (!entry || !entry.parts) {
            take(path, entry, entry && entry.contents);
            return;
          }
          store.getAll(parts(path, 0, entry.parts - 1)).onsuccess = function (gotParts) {
            var contents = new Uint8Array(entry.size), at = 0;
            gotParts.target.result.forEach(function (part) {
              contents.set(part.subarray(0, Math.max(0, Math.min(part.length, entry.size - at))), at);
              at += part.length;
            });
            if (at === entry.size) take(path, entry, contents);
            else console.error('morvandia: ' + path + ': some of its parts are missing');
          };
        };
      });
    };
    transaction.oncomplete = function () {
      // Removed by another tab: gone here too. Folders stay.
      taking++;
      known.forEach(function (entry, path) {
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
      event.preventDefault();
      state('failed', 'notRead');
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
  function take(path, entry, contents) {
    if (!entry) return;
    taking++;
    try {
      if (FS.isDir(entry.mode)) {
        FS.mkdirTree(path, entry.mode);
      } else {
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, contents, { canOwn: true });
      }
      FS.chmod(path, entry.mode);
      FS.utime(path, entry.timestamp, entry.timestamp);
      known.set(path, { time: entry.timestamp.getTime(), parts: entry.parts || 0 });
    } catch (error) {
      console.error('morvandia: ' + path + ': ' + error);
    }
    taking--;
  }

  return {
    // Opens the storage and takes in what it holds; `done(ok)`.
    // `onState(state, problem)` hears "saving", "saved", and "failed" with
    // the key of the page's word (page_words.js) that tells the player.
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
