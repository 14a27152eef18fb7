// SPDX-License-Identifier: MIT
#include "plans/file_bytes.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <memory>

#include "plans/plan_reader.h"

namespace plans {
namespace {

FileBytes Failure(DiagnosticKind kind, int errorNumber) {
  FileBytes bytes;
  bytes.error = Diagnostic({}, kind);
  bytes.error.number = errorNumber;
  return bytes;
}

}  // namespace

FileBytes ReadFileBytes(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return Failure(DiagnosticKind::kCannotOpen, errno);
  return ReadStreamBytes(file.get());
}

FileBytes ReadStreamBytes(std::FILE* stream) {
  FileBytes bytes;
  // A regular file's size is known: refused at once when too large, else
  // read into one allocation, with no copies as it grows.
  struct stat status {};
  if (fstat(fileno(stream), &status) == 0 && S_ISREG(status.st_mode)) {
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxPlanFileBytes) return Failure(DiagnosticKind::kTooLarge, 0);
    bytes.text.reserve(static_cast<std::size_t>(status.st_size));
  }
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
    if (bytes.text.size() + got > kMaxPlanFileBytes) return Failure(DiagnosticKind::kTooLarge, 0);
    bytes.text.append(buffer, got);
  }
  if (std::ferror(stream)) return Failure(DiagnosticKind::kCannotRead, errno);
  return bytes;
}

}  // namespace plans
