// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <vector>

namespace posix {

// The names in the folder `folder` names from the open folder `dir_fd`
// (AT_FDCWD for the current one), "." and ".." among them, in the order
// the system lists them; none when it cannot be read.
std::vector<std::string> FolderEntries(int dir_fd, const std::string& folder);

}  // namespace posix
