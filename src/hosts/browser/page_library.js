// SPDX-License-Identifier: GPL-2.0-or-later
// The browser host's calls into its page: each one hands over to the page's
// script (Module.page, set by morvandia.html), which owns the canvas, the
// input, the sound and the storage.
mergeInto(LibraryManager.library, {
  morvandia_page_draw: function (rgba, x, y, width, height) {
    Module.page.draw(HEAPU8.buffer, rgba, x, y, width, height);
  },
  morvandia_page_wait__deps: ['$Asyncify'],
  morvandia_page_wait: function (timeoutMs) {
    return Asyncify.handleSleep(function (wakeUp) { Module.page.wait(timeoutMs, wakeUp); });
  },
  morvandia_page_audio_rate: function () { return Module.page.audioRate(); },
  morvandia_page_audio_now: function () { return Module.page.audioNow(); },
  morvandia_page_audio_play: function (samples, count, startS) {
    Module.page.audioPlay(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), startS);
  },
  morvandia_page_sync_storage: function () { Module.page.syncStorage(); },
  morvandia_page_pause__deps: ['$Asyncify'],
  morvandia_page_pause: function () {
    return Asyncify.handleSleep(function (wakeUp) { Module.page.pause(wakeUp); });
  },
  morvandia_page_replay_progress: function (percent) { Module.page.replayProgress(percent); },
  morvandia_page_try_lock__deps: ['$Asyncify'],
  morvandia_page_try_lock: function (name) {
    var text = UTF8ToString(name);
    return Asyncify.handleSleep(function (wakeUp) { Module.page.tryLock(text, wakeUp); });
  },
  morvandia_page_unlock: function (name) { Module.page.unlock(UTF8ToString(name)); },
  morvandia_page_wait_for_start__deps: ['$Asyncify'],
  morvandia_page_wait_for_start: function () {
    return Asyncify.handleSleep(function (wakeUp) { Module.page.waitForStart(wakeUp); });
  },
  morvandia_page_start_argument: function (index, out, size) {
    var text = Module.page.startArgument(index);
    return stringToUTF8(text, out, size);
  },
  morvandia_page_program_ended: function (report) {
    Module.page.programEnded(UTF8ToString(report));
  },
  // What the game waits for, its status and the line being typed: for the
  // page's text view and its screen readers; a page without them ignores them.
  morvandia_page_awaiting: function (kind, detailJson) {
    if (Module.page.awaiting) Module.page.awaiting(UTF8ToString(kind), UTF8ToString(detailJson));
  },
  morvandia_page_status: function (word, place) {
    if (Module.page.status) Module.page.status(UTF8ToString(word), UTF8ToString(place));
  },
  morvandia_page_line_edited: function (line) {
    if (Module.page.lineEdited) Module.page.lineEdited(UTF8ToString(line));
  },
});
