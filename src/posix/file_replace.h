// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "posix/file_wait.h"

namespace posix {

// Makes `bytes` the whole contents of the file `path` names, and never
// removes or harms what it did not make. A regular file is replaced only
// by a complete new one, written beside it, flushed and renamed over it
// with the old one's mode, owner and group, so a write that fails leaves
// the old file whole and no partial file behind; a new file is made the
// same way. A name that is a link saves to the file it points at and keeps
// the link. Written in place, as a careful editor does, are: a file that
// is not a regular one (a device, a pipe), which is never removed; a file
// with several hard links, which stay one file; a file whose owner or
// group the new one could not have; and a file in a folder where no file
// can be made beside it. Only a regular file written in place can lose its
// old contents, and only when the write then fails. A pipe's reader is
// waited for as `give_up` allows. False when the file could not be
// written.
bool ReplaceFile(const std::string& path, std::string_view bytes, const GiveUpWaiting& give_up);

}  // namespace posix
