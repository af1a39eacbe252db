// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/trace_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "platform/cp437.h"
#include "platform/letter_case.h"
#include "platform/machine.h"
#include "posix/file_replace.h"
#include "posix/file_wait.h"
#include "posix/folder_entries.h"
#include "posix/open_file.h"

namespace command {
namespace {

constexpr char kCtrlZ = 26;
// Far beyond any real game (a whole game's trace is a few kilobytes); what
// has no size to tell where it ends (a device, a pipe) and goes on past it
// is read as far as this, as if a read error ended it there.
constexpr size_t kMaxTraceBytes = size_t{64} << 20;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// How many lines a long trace's reading or writing goes between two pauses.
constexpr size_t kLinesBetweenPauses = 4096;

bool IsUtf8WithLettersBeyondAscii(std::string_view bytes) {
  bool beyond_ascii = false;
  for (size_t pos = 0; pos < bytes.size();) {
    // ASCII is UTF-8 as it stands; only the other bytes need decoding.
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    beyond_ascii = true;
    if (!platform::DecodeUtf8(bytes, pos)) return false;
  }
  return beyond_ascii;
}

// The system's name for a name typed in code page 437.
std::string SystemName(const std::string& cp437) { return platform::Utf8FromCp437(cp437); }

// A DOS path's backslashes are folder separators, as slashes are; a drive
// letter stays part of the name.
std::string WithSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

bool Exists(const std::string& path) { return posix::NameExists(AT_FDCWD, path); }

// Upper case as the PC's file system saw it: a to z and the accented
// letters code page 437 has in both cases.
std::string FoldCase(const std::string& utf8) {
  static constexpr std::string_view kSmall = "\x81\x82\x84\x86\x87\x91\x94\xA4";
  static constexpr std::string_view kCapital = "\x9A\x90\x8E\x8F\x80\x92\x99\xA5";
  std::string folded = platform::Cp437FromUtf8(utf8);
  for (char& ch : folded) {
    ch = platform::CapitalLetter(ch);
    size_t at = kSmall.find(ch);
    if (at != std::string_view::npos) ch = kCapital[at];
  }
  return folded;
}

// The entry of the folder whose name differs from `name` only in case;
// the first in name order when several do.
std::string FindInFolder(const std::string& folder, const std::string& name) {
  std::vector<std::string> matches;
  const std::string wanted = FoldCase(name);
  for (std::string& entry : posix::FolderEntries(AT_FDCWD, folder.empty() ? "." : folder)) {
    if (FoldCase(entry) == wanted) matches.push_back(std::move(entry));
  }
  if (matches.empty()) return {};
  return *std::min_element(matches.begin(), matches.end());
}

// The existing path that differs from `path` (slashes only) at most in
// the case of its letters; empty when there is none.
std::string FindInAnyCase(const std::string& path) {
  if (path.empty() || Exists(path)) return path;
  // Resolve one component at a time, each in any case.
  std::string found = path.front() == '/' ? "/" : "";
  size_t start = path.front() == '/' ? 1 : 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string component =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!component.empty()) {
      std::string exact = found + component;
      if (Exists(exact)) {
        found = exact;
      } else {
        std::string match = FindInFolder(found, component);
        if (match.empty()) return {};
        found += match;
      }
      if (slash != std::string::npos) found += '/';
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return found;
}

// Asked while a trace that is a pipe waits for its other end: shows the
// screen as it is and never gives the wait up. Only Ctrl+Break (or a
// hang-up, which the hosts turn into one) ends it, by ending the program.
bool ShowScreenAndKeepWaiting() {
  platform::PresentScreen();
  platform::CheckBreak();
  return false;
}

// The log's lines read where they are, without a copy.
std::string TraceBytes(const console::CommandLog& log) {
  const HistoryLines lines{static_cast<size_t>(log.Count()), [&log](size_t index) -> const std::string& {
                             return log.At(static_cast<int>(index));
                           }};
  return TraceContents(lines, 0);
}

// How far a file is read: a regular file whole, as its size tells when it
// is opened (what the program writes, it reads back), or as far as the
// bound if that is further (a file of the system's whose size says
// nothing); anything else as far as the bound.
size_t ReadBound(const struct stat& st) {
  if (!S_ISREG(st.st_mode)) return kMaxTraceBytes;
  return std::max(kMaxTraceBytes, static_cast<size_t>(st.st_size));
}

// Reads the open file block by block into `contents`, up to its first
// Ctrl+Z and no further than `bound`; before each read, `ready` (when there
// is one) waits until there is something to read, and false from it ends
// the reading; a file that may have nothing to read yet (a pipe) needs one.
// False when a read failed, with what was read before it in `contents`.
bool ReadTraceContents(int fd, size_t bound, const std::function<bool()>& ready, std::string& contents) {
  std::string buffer(65536, '\0');
  for (;;) {
    if (ready && !ready()) return true;
    ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) return got == 0;
    const std::string_view block(buffer.data(), static_cast<size_t>(got));
    const size_t ctrl_z = block.find(kCtrlZ);
    contents.append(block.substr(0, std::min(ctrl_z, bound - contents.size())));
    if (ctrl_z != std::string_view::npos || contents.size() == bound) return true;
  }
}

}  // namespace

std::string TraceContents(const HistoryLines& history, size_t from, const std::function<void()>& pause) {
  size_t size = 0;
  for (size_t i = from; i < history.count; ++i) size += history.line(i).size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (size_t i = from; i < history.count; ++i) {
    bytes.append(history.line(i)).append("\r\n");
    if (pause && (i - from + 1) % kLinesBetweenPauses == 0) pause();
  }
  return bytes;
}

std::vector<std::string> ParseTraceLines(std::string_view contents, const std::function<void()>& pause) {
  contents = contents.substr(0, contents.find(kCtrlZ));
  const bool utf8 = IsUtf8WithLettersBeyondAscii(contents);
  if (utf8 && contents.starts_with(kUtf8ByteOrderMark)) {
    contents.remove_prefix(kUtf8ByteOrderMark.size());
  }
  const std::string converted = utf8 ? platform::Cp437FromUtf8(contents) : std::string();
  const std::string_view text = utf8 ? std::string_view(converted) : contents;
  // Every trace this game or the DOS one wrote ends its lines with CR LF;
  // a file with no carriage return at all comes from an editor of today.
  const char line_end = text.find('\r') == std::string_view::npos ? '\n' : '\r';
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), line_end)) + 1);
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(line_end, start), text.size());
    if (end > start) {
      lines.emplace_back(text.substr(start, std::min(end - start, kMaxTraceLine)));
      if (pause && lines.size() % kLinesBetweenPauses == 0) pause();
    }
    start = end + 1;
    if (line_end == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

std::string FindTraceFile(const std::string& name) {
  const std::string literal = SystemName(name);
  if (literal.empty() || Exists(literal)) return literal;
  return FindInAnyCase(WithSlashes(literal));
}

std::string TracePath(const std::string& name) {
  if (std::string found = FindTraceFile(name); !found.empty()) return found;
  const std::string path = WithSlashes(SystemName(name));
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return path;
  const std::string folder = FindInAnyCase(path.substr(0, slash));
  return folder.empty() ? path : folder + path.substr(slash);
}

std::optional<std::vector<std::string>> ReadTraceFile(const std::string& path, TraceOrigin origin) {
  return ReadTraceFileAt(AT_FDCWD, path, origin);
}

std::optional<std::vector<std::string>> ReadTraceFileAt(int dir_fd, const std::string& name,
                                                        TraceOrigin origin) {
  // Opening a pipe waits for a writer; without blocking it does not, and
  // the wait is each read's, which a break ends.
  const int no_link = origin == TraceOrigin::Own ? O_NOFOLLOW : 0;
  posix::OpenFile file(openat(dir_fd, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | no_link));
  if (file.fd() < 0) return std::nullopt;
  struct stat st {};
  if (fstat(file.fd(), &st) != 0) return std::nullopt;
  std::string contents;
  const size_t bound = ReadBound(st);
  if (S_ISREG(st.st_mode)) contents.reserve(static_cast<size_t>(st.st_size));
  if (origin == TraceOrigin::Own) {
    // A regular file has something to read, or its end, at every read.
    if (!S_ISREG(st.st_mode) || !ReadTraceContents(file.fd(), bound, {}, contents)) return std::nullopt;
    // The program ends every line it writes; a last line without its end
    // is one whose writing was cut short (the machine lost its power), and
    // is not a command that was typed.
    const size_t last_end = contents.rfind("\r\n");
    contents.resize(last_end == std::string::npos ? 0 : last_end + 2);
  } else {
    if (S_ISDIR(st.st_mode)) return std::nullopt;
    ReadTraceContents(
        file.fd(), bound,
        [&file] {
          platform::CheckBreak();
          return posix::WaitReady(file.fd(), POLLIN, ShowScreenAndKeepWaiting);
        },
        contents);
  }
  // A long trace the player named is read in the game: the host may let
  // its page run, and hear a break, between pieces of it.
  if (origin == TraceOrigin::Named) return ParseTraceLines(contents, platform::LetHostRun);
  return ParseTraceLines(contents);
}

bool LoadLines(const std::string& name, console::CommandLog& log) {
  const std::string path = FindTraceFile(name);
  if (path.empty()) return false;
  std::optional<std::vector<std::string>> lines = ReadTraceFile(path, TraceOrigin::Named);
  if (!lines) return false;
  for (std::string& line : *lines) log.Append(std::move(line));
  return true;
}

bool SaveLines(const std::string& name, const console::CommandLog& log,
               const std::optional<posix::FileId>& keep) {
  const std::string path = TracePath(name);
  if (path.empty() || (keep && posix::IdOfPath(path) == keep)) return false;
  return posix::ReplaceFile(path, TraceBytes(log), ShowScreenAndKeepWaiting);
}

}  // namespace command
