// SPDX-License-Identifier: MIT
#ifndef PLANS_FILE_BYTES_H
#define PLANS_FILE_BYTES_H

// A whole input file in memory, refused above kMaxPlanFileBytes, so that a
// wrong file cannot fill the memory: plan files, call logs and registry
// files alike.

#include <cstdio>
#include <string>

#include "plans/diagnostic.h"

namespace plans {

struct FileBytes {
  std::string text;
  Diagnostic error;  // kCannotOpen, kCannotRead or kTooLarge, without a position
  bool ok() const { return error.kind == DiagnosticKind::kNone; }
};

FileBytes ReadFileBytes(const std::string& path);
FileBytes ReadStreamBytes(std::FILE* stream);

}  // namespace plans

#endif  // PLANS_FILE_BYTES_H
