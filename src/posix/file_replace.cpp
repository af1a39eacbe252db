// SPDX-License-Identifier: GPL-2.0-or-later
#include "posix/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "posix/open_file.h"
#include "posix/temporary_file.h"
#include "posix/write_all.h"

namespace posix {
namespace {

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a save to `path` really goes: through a link to the file it names.
std::string LinkTarget(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  if (char* real = realpath(path.c_str(), nullptr)) {
    std::string target = real;
    std::free(real);
    return target;
  }
  // A link to a file that does not exist yet: the save creates that file.
  std::string link(PATH_MAX, '\0');
  ssize_t length = readlink(path.c_str(), link.data(), link.size());
  if (length <= 0) return path;
  link.resize(static_cast<size_t>(length));
  return link.front() == '/' ? link : FolderOf(path) + "/" + link;
}

mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Opening a pipe for writing waits for a reader; without blocking, the
// open fails until there is one, and is tried again as `give_up` allows.
OpenFile OpenForWriting(const std::string& path, const GiveUpWaiting& give_up) {
  for (;;) {
    OpenFile file(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.IsOpen() || (errno != ENXIO && errno != EINTR)) return file;
    if (!PauseBeforeRetry(give_up)) return {};
  }
}

// A regular file is written over and then cut to its new length, so that
// it keeps the room it had on the disk until the new contents fill it.
bool WriteInPlace(const std::string& path, std::string_view bytes, const GiveUpWaiting& give_up) {
  OpenFile file = OpenForWriting(path, give_up);
  if (!file.IsOpen()) return false;
  struct stat st {};
  if (fstat(file.fd(), &st) != 0 || !WriteAll(file.fd(), bytes, give_up)) return false;
  if (S_ISREG(st.st_mode) &&
      (ftruncate(file.fd(), static_cast<off_t>(bytes.size())) != 0 || fsync(file.fd()) != 0)) {
    return false;
  }
  return file.Close();
}

enum class Beside { Replaced, Failed, NotPossible };

// The new file gets the old one's mode, owner and group; when it cannot
// have them (a file of another user's), or cannot be made at all (a folder
// the user may not write in), the file is for writing in place instead.
// What earlier writers that were killed left in the folder goes first.
Beside WriteBeside(const std::string& target, std::string_view bytes, const struct stat* old) {
  const std::string folder = FolderOf(target);
  RemoveLeftovers(AT_FDCWD, folder);
  TemporaryFile file(AT_FDCWD, folder);
  if (file.fd() < 0) return errno == EACCES || errno == EPERM ? Beside::NotPossible : Beside::Failed;
  struct stat made {};
  if (old && (fstat(file.fd(), &made) != 0 || ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
                                               fchown(file.fd(), old->st_uid, old->st_gid) != 0))) {
    return Beside::NotPossible;
  }
  const bool ok = fchmod(file.fd(), old ? old->st_mode & 07777 : NewFileMode()) == 0 &&
                  WriteAll(file.fd(), bytes, {}) && fsync(file.fd()) == 0;
  return ok && file.PutInPlace(target) ? Beside::Replaced : Beside::Failed;
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes, const GiveUpWaiting& give_up) {
  if (path.empty()) return false;
  const std::string target = LinkTarget(path);
  struct stat old {};
  if (stat(target.c_str(), &old) != 0) {
    return errno == ENOENT && WriteBeside(target, bytes, nullptr) == Beside::Replaced;
  }
  // A file with other names (hard links) keeps them only when written in
  // place.
  if (!S_ISREG(old.st_mode) || old.st_nlink > 1) return WriteInPlace(target, bytes, give_up);
  switch (WriteBeside(target, bytes, &old)) {
    case Beside::Replaced:
      return true;
    case Beside::NotPossible:
      return WriteInPlace(target, bytes, give_up);
    case Beside::Failed:
      break;
  }
  return false;
}

}  // namespace posix
