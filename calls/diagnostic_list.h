// SPDX-License-Identifier: MIT
#ifndef CALLS_DIAGNOSTIC_LIST_H
#define CALLS_DIAGNOSTIC_LIST_H

// The problems found, in the order found: the first kMostDiagnosticsKept in
// full, as many as a program shows, and the others only counted, so that a
// file of a million bad lines costs no more memory than one of a hundred.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "calls/diagnostic.h"

namespace calls {

inline constexpr std::size_t kMostDiagnosticsKept = 100;

template <typename Problem>
class KeptProblems {
 public:
  // True once another problem would only be counted: its place, which may
  // cost a walk over a long line, need not be found.
  bool full() const { return kept_.size() >= kMostDiagnosticsKept; }
  void Add(Problem problem) {
    if (full()) {
      ++notKept_;
    } else {
      kept_.push_back(std::move(problem));
    }
  }
  // Adds `make()`, made only when it is kept.
  template <typename Make>
  void AddMade(Make&& make) {
    if (full()) {
      ++notKept_;
    } else {
      kept_.push_back(make());
    }
  }
  void CountNotKept(std::size_t count) { notKept_ += count; }

  std::size_t notKept() const { return notKept_; }
  bool empty() const { return kept_.empty(); }
  std::size_t size() const { return kept_.size(); }
  const Problem& front() const { return kept_.front(); }
  const Problem& operator[](std::size_t index) const { return kept_[index]; }
  auto begin() const { return kept_.begin(); }
  auto end() const { return kept_.end(); }

 private:
  std::vector<Problem> kept_;
  std::size_t notKept_ = 0;
};

// The problems of one file.
using DiagnosticList = KeptProblems<Diagnostic>;

// The problems of several files read together, with the file of the first
// one only counted, for "FILE: 12 more errors not shown".
class FileDiagnostics : public KeptProblems<FileDiagnostic> {
 public:
  void Add(FileDiagnostic problem) {
    if (full() && notKept() == 0) firstFileNotKept_ = problem.file;
    KeptProblems::Add(std::move(problem));
  }
  void Add(const std::string& file, Diagnostic diagnostic) { Add(FileDiagnostic{file, std::move(diagnostic)}); }
  // Adds the problem `make()` of `file`, made only when it is kept.
  template <typename Make>
  void AddMade(const std::string& file, Make&& make) {
    if (!full()) return Add(file, make());
    if (notKept() == 0) firstFileNotKept_ = file;
    CountNotKept(1);
  }
  // The problems `found` in `file`, those it only counted too.
  void Add(const std::string& file, const DiagnosticList& found) {
    for (const Diagnostic& diagnostic : found) Add(file, diagnostic);
    if (found.notKept() == 0) return;
    if (notKept() == 0) firstFileNotKept_ = file;
    CountNotKept(found.notKept());
  }
  const std::string& firstFileNotKept() const { return firstFileNotKept_; }

 private:
  std::string firstFileNotKept_;
};

}  // namespace calls

#endif  // CALLS_DIAGNOSTIC_LIST_H
