// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command/history_lines.h"
#include "console/command_log.h"
#include "posix/file_identity.h"

// Trace files: plain text, one command line per line, code page 437, lines
// ended by carriage return and line feed as the game writes them. Names
// are code page 437 as the player typed them; they become file names of
// the system, and nothing is ever passed to a shell.
namespace command {

// The trace the end of a game offers to save, in the current folder.
inline constexpr std::string_view kDefaultTraceName = "TRAVEL.TRK";
inline constexpr size_t kMaxTraceLine = 255;

// The lines of a trace file's contents, up to the first Ctrl+Z. Lines end
// at carriage returns; a line feed right after one is skipped, any other
// is part of the line. Contents with no carriage return at all, as today's
// editors write them, split at line feeds instead. Each line is cut to 255
// characters; empty lines are dropped. Valid UTF-8 with letters beyond
// ASCII is read as UTF-8, a leading byte-order mark skipped; anything else
// as code page 437. `pause`, when given, is called every few thousand
// lines, so that reading a long trace can let other work run.
std::vector<std::string> ParseTraceLines(std::string_view contents, const std::function<void()>& pause = {});

// The contents of a trace file that holds the history's lines from the
// index `from` on. `pause`, when given, is called after every few thousand
// lines, as in ParseTraceLines.
std::string TraceContents(const HistoryLines& history, size_t from, const std::function<void()>& pause = {});

// Where a trace file comes from, which decides how it is read.
enum class TraceOrigin {
  // Named by the player: anything but a folder. A pipe is waited for until
  // its writer has written and gone; a Ctrl+Break while it waits or reads
  // ends the program as it does anywhere; a read error, or a device or a
  // pipe that goes on past 64 MiB, keeps what was read before.
  Named,
  // Written by this program in a folder of its own: only a regular file,
  // not reached through a link; one that a read error cuts short is not
  // read at all, and a last line without its CR LF (cut short as it was
  // written) is left out.
  Own,
};

// The lines of the trace file at `path`, read up to its first Ctrl+Z: a
// regular file whole, whatever its size, anything else no further than
// 64 MiB; nothing when it cannot be opened or read as `origin` asks.
std::optional<std::vector<std::string>> ReadTraceFile(const std::string& path, TraceOrigin origin);
// The same for the file `name` names from the open folder `dir_fd`; one of
// TraceOrigin::Own is never read through a link.
std::optional<std::vector<std::string>> ReadTraceFileAt(int dir_fd, const std::string& name,
                                                        TraceOrigin origin);

// Appends the lines of the file the player named to the log (read as
// TraceOrigin::Named); false when the file cannot be opened.
bool LoadLines(const std::string& name, console::CommandLog& log);

// Writes every entry as one line, by posix::ReplaceFile: a save that
// fails leaves the file that was there whole; a pipe's reader is waited
// for until a Ctrl+Break. The file is TracePath's. False, with nothing
// written, when that file is `keep` (the transcript the program writes).
bool SaveLines(const std::string& name, const console::CommandLog& log,
               const std::optional<posix::FileId>& keep = std::nullopt);

// The path to open for reading; empty when there is none. It is the name
// itself when that exists, even one holding a backslash (earlier versions
// of the game made such names). Otherwise backslashes are folder
// separators, and each component is the existing entry whose name differs
// from it only in case: case never mattered to this game's players.
std::string FindTraceFile(const std::string& name);

// The file a typed name stands for: the one reading finds
// (FindTraceFile), so a save in other case goes over it; otherwise a new
// one, in the folder reading finds.
std::string TracePath(const std::string& name);

}  // namespace command
