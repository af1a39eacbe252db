// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string_view>

#include "posix/file_wait.h"

namespace posix {

// Writes every byte to `fd`: a write that a signal cuts short is taken up
// again where it stopped, so that no byte is lost to a signal the program
// handles (a resize, a break). A file open without blocking is waited for
// as `give_up` allows. False when the file takes no more.
bool WriteAll(int fd, std::string_view bytes, const GiveUpWaiting& give_up);

}  // namespace posix
