// SPDX-License-Identifier: GPL-2.0-or-later
#include "posix/folder_entries.h"

#include <dirent.h>
#include <fcntl.h>

#include <memory>

#include "posix/open_file.h"

namespace posix {

// Opens the folder, turns the descriptor into a directory stream and copies each name out, since
// the next readdir may overwrite its entry.
std::vector<std::string> FolderEntries(int dir_fd, const std::string& folder) {
  std::vector<std::string> names;
  OpenFile listing(openat(dir_fd, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!listing.IsOpen()) return names;
  // The listing owns its descriptor once it is made.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(fdopendir(listing.fd()), closedir);
  if (!dir) return names;
  // Only after fdopendir succeeded: closedir now closes the descriptor, and `listing` would close
  // it again.
  listing.Release();
  while (const dirent* entry = readdir(dir.get())) names.emplace_back(entry->d_name);
  return names;
}

}  // namespace posix
