// SPDX-License-Identifier: MIT
#include "base/file_bytes.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

namespace base {
namespace {

// Reads a whole file or open stream into a string, in binary, up to kMaxFileBytes. Each failure is
// built here from a fresh FileBytes, so a refused read hands back empty text, not the part already
// read. ReadFileBytes closes what it opens; ReadStreamBytes leaves its stream open.
FileBytes Failure(FileProblem problem, int errorNumber) {
  FileBytes bytes;
  bytes.problem = problem;
  bytes.errorNumber = errorNumber;
  return bytes;
}

}  // namespace

FileBytes ReadFileBytes(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  // unique_ptr skips its deleter for null, so a failed open never reaches fclose.
  if (!file) return Failure(FileProblem::kCannotOpen, errno);
  return ReadStreamBytes(file.get());
}

FileBytes ReadStreamBytes(std::FILE* stream) {
  FileBytes bytes;
  // A regular file's size is known: refused at once when too large, else
  // read into one allocation, with no copies as it grows.
  struct stat status {};
  if (fstat(fileno(stream), &status) == 0 && S_ISREG(status.st_mode)) {
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxFileBytes) return Failure(FileProblem::kTooLarge, 0);
    bytes.text.reserve(static_cast<std::size_t>(status.st_size));
  }
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
    // Checked again here because a pipe has no size beforehand and a file can grow after fstat;
    // exactly kMaxFileBytes still passes.
    if (bytes.text.size() + got > kMaxFileBytes) return Failure(FileProblem::kTooLarge, 0);
    bytes.text.append(buffer, got);
  }
  // fread returns 0 at the end and on an error alike; ferror tells them apart.
  if (std::ferror(stream)) return Failure(FileProblem::kCannotRead, errno);
  return bytes;
}

std::string FileProblemMessage(FileProblem problem, int errorNumber) {
  switch (problem) {
    case FileProblem::kNone: return {};
    case FileProblem::kCannotOpen: return std::string("cannot open the file: ") + std::strerror(errorNumber);
    case FileProblem::kCannotRead: return std::string("cannot read the file: ") + std::strerror(errorNumber);
    case FileProblem::kTooLarge:
      static_assert(kMaxFileBytes == 64 << 20, "the message names the limit");
      return "the file is larger than 64 MiB";
  }
  return {};
}

}  // namespace base
