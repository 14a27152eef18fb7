// SPDX-License-Identifier: MIT
#ifndef BASE_FILE_BYTES_H
#define BASE_FILE_BYTES_H

// A whole input file in memory, refused above kMaxFileBytes, so that a
// wrong file cannot fill the memory: plan files, call logs and registry
// files alike.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace base {

inline constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

enum class FileProblem : std::uint8_t { kNone, kCannotOpen, kCannotRead, kTooLarge };

struct FileBytes {
  std::string text;
  FileProblem problem = FileProblem::kNone;
  int errorNumber = 0;  // the errno of kCannotOpen and kCannotRead
  bool ok() const { return problem == FileProblem::kNone; }
};

FileBytes ReadFileBytes(const std::string& path);
FileBytes ReadStreamBytes(std::FILE* stream);

// "cannot open the file: No such file or directory"; empty for kNone.
std::string FileProblemMessage(FileProblem problem, int errorNumber);

}  // namespace base

#endif  // BASE_FILE_BYTES_H
