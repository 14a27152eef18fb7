// SPDX-License-Identifier: MIT
#ifndef PLANS_PLAN_READER_H
#define PLANS_PLAN_READER_H

// Reading a plan file (TOML 1.0) into a PlanFile. Nothing is guessed: an
// unknown or missing key, a value of the wrong type, inf or nan, an empty or
// repeated plan name, no plans, a figure outside its range (figures.h), or
// shares that do not add up to exactly 100 are errors, each with the place it was found. So are a billed
// plan's keys in a plan without [plan.billing], per_second in one with it, and a billing or package figure,
// fee period or direction outside its range; an error inside a [[plan.package]] names its plan and package.
// Any bytes give either a document or errors, never a crash or a hang.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_bytes.h"
#include "plans/diagnostic.h"
#include "plans/plan_file.h"

namespace plans {

// A document, or the errors that kept it from being read (in file order).
struct ReadResult {
  PlanFile file;
  std::vector<Diagnostic> errors;
  bool ok() const { return errors.empty(); }
};

// The largest file ReadPlanFile reads.
inline constexpr std::size_t kMaxPlanFileBytes = base::kMaxFileBytes;

// A long text is read in pieces this large or larger (toml_document.h), so
// that the parser's tree of the whole file is never held at once.
inline constexpr std::size_t kReadPieceBytes = 256 * 1024;

ReadResult ReadPlanText(std::string_view text, std::size_t pieceBytes = kReadPieceBytes);
// Reads the file at `path`; a file that cannot be read or is too large gives
// one error without a position.
ReadResult ReadPlanFile(const std::string& path);
// The same for all that is left of an open stream, such as standard input.
ReadResult ReadPlanStream(std::FILE* stream);

}  // namespace plans

#endif  // PLANS_PLAN_READER_H
