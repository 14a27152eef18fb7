// SPDX-License-Identifier: MIT
#ifndef TESTS_FILE_SIZE_LIMIT_H
#define TESTS_FILE_SIZE_LIMIT_H

// A full disk without root: a child process whose files may not grow beyond
// a limit, so that a write past it fails with EFBIG; and likewise a memory
// that runs out.

#include <sys/resource.h>

#include <functional>
#include <optional>
#include <string>

// Runs `body` in a child process (a fork of this one) in which no file may
// grow beyond `bytes`, SIGXFSZ ignored. Gives what `body` returned, or
// nothing when the child did not end normally within a minute.
std::optional<std::string> InChildWithFileSizeLimit(rlim_t bytes, const std::function<std::string()>& body);

// The same with room for `bytes` more of data than the child has when it
// starts: an allocation beyond that fails, as when the memory runs out.
std::optional<std::string> InChildWithMemoryLimit(rlim_t bytes, const std::function<std::string()>& body);

#endif  // TESTS_FILE_SIZE_LIMIT_H
