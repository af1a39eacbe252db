// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "posix/file_wait.h"

namespace posix {

// Makes `bytes` the whole contents of the file `path` names; false when
// it could not be written. It never removes or harms what it did not make.
//
// A regular file, or a new one, is written beside, flushed and renamed
// over the name with the old file's mode, owner and group: a failed write
// leaves the old file whole and nothing beside it. A link keeps pointing
// where it did, and that file is the one replaced.
//
// As a careful editor does, it writes in place instead: a device or a
// pipe (never removed; a pipe's reader is waited for as `give_up` allows),
// a file with several hard links, a file whose owner or group a new one
// could not have, and a file in a folder where nothing can be made beside
// it. Only such a regular file can lose its old contents, and only when
// the write fails.
bool ReplaceFile(const std::string& path, std::string_view bytes, const GiveUpWaiting& give_up);

}  // namespace posix
