// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

// What the browser host asks of its page (page_library.js, which hands each
// call to the page's script). The waits, the pause and a lock's taking
// suspend the program until the page resumes it; every other call returns
// at once.
extern "C" {

// Puts the rectangle at (x_px, y_px) of the 640 x 350 picture at `rgba`
// (RGBA bytes row by row from the picture's top) on the canvas.
void morvandia_page_draw(const uint32_t* rgba, int x_px, int y_px, int width_px, int height_px);
// Suspends the program until a key, a break or a new start arrives, or
// `timeout_ms` passes; forever when it is negative.
void morvandia_page_wait(int timeout_ms);

// The sample rate of the page's sound output; 0 while it has none.
double morvandia_page_audio_rate();
// The sound output's clock, in seconds.
double morvandia_page_audio_now();
// Plays `count` mono samples from the sound output's time `start_s`.
void morvandia_page_audio_play(const float* samples, int count, double start_s);

// Writes the files the program changed to the browser's storage, if any.
void morvandia_page_sync_storage();

// Suspends the program while the page handles what waits (its events, a
// frame), between two steps of a long piece of work.
void morvandia_page_pause();
// How far a long replay has come, 0 to 100; -1 once it is over.
void morvandia_page_replay_progress(int percent);

// Takes the browser's lock of `name` (UTF-8) without waiting for it: 1 when
// this page holds it now, 0 when a page (this one too) holds it already.
// Suspends the program until the browser answers.
int morvandia_page_try_lock(const char* name);
// Drops this page's lock of `name`, if it holds it.
void morvandia_page_unlock(const char* name);

// Suspends the program until the page starts a game; then the game's command
// line, UTF-8: the trace to replay (empty: none) and its switch.
void morvandia_page_wait_for_start();
int morvandia_page_start_argument(int index, char* out, int size);
// The program ended; `report` (UTF-8, may be empty) is what it reported.
void morvandia_page_program_ended(const char* report);

// What the game waits for now: `kind` is "none", "line", "key", "menu",
// "pager" or "yesno", `detail_json` its details (a JSON object).
void morvandia_page_awaiting(const char* kind, const char* detail_json);
// The status bar's word and the player's place (UTF-8, either may be empty).
void morvandia_page_status(const char* word, const char* place);
// The line being typed as it stands (UTF-8); empty when it was taken.
void morvandia_page_line_edited(const char* line);
}
