// SPDX-License-Identifier: MIT
// Any bytes as a call log (backup XML or CSV), a registry file or a rules
// file (and a TZ rule): reading never crashes or hangs, every error has a
// place in the text (or none), no more problems are kept than are shown, a
// log with errors keeps no calls, the backup XML read in small pieces gives
// what it gives read whole, and every range the registry finds holds the
// number looked up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calls/call_log_reader.h"
#include "calls/diagnostic_list.h"
#include "calls/diagnostic_text.h"
#include "calls/numbering_registry.h"
#include "calls/prefix_rules.h"
#include "calls/time_zone.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

template <typename Problems>
void CheckKept(const Problems& errors) {
  Check(errors.size() <= calls::kMostDiagnosticsKept);
  Check(errors.notKept() == 0 || errors.full());
}

void CheckPlace(const calls::Diagnostic& error) {
  Check((error.position.line >= 1 && error.position.column >= 1) || error.position.line == 0);
  Check(!calls::DiagnosticMessage(error).empty());
}

void CheckPlaces(const calls::DiagnosticList& errors) {
  CheckKept(errors);
  for (const calls::Diagnostic& error : errors) CheckPlace(error);
}

bool SameCall(const calls::Call& a, const calls::Call& b) {
  return a.month == b.month && a.seconds == b.seconds && a.number == b.number && a.unknownKind == b.unknownKind &&
         a.kind == b.kind && a.givenClass == b.givenClass && a.sim == b.sim && a.position == b.position;
}

// Pieces of a few bytes end at many places a large file's pieces may end.
void CheckXmlPieces(std::string_view text) {
  const calls::CallLog whole = calls::ReadXmlCallLog(std::string(text), text.size() + 1);
  for (const std::size_t pieceBytes : {std::size_t{1}, std::size_t{7}}) {
    const calls::CallLog pieces = calls::ReadXmlCallLog(std::string(text), pieceBytes);
    Check(pieces.calls.size() == whole.calls.size() && pieces.errors.size() == whole.errors.size() &&
          pieces.errors.notKept() == whole.errors.notKept());
    for (std::size_t i = 0; i < whole.calls.size(); ++i) Check(SameCall(pieces.calls[i], whole.calls[i]));
    for (std::size_t i = 0; i < whole.errors.size(); ++i) Check(pieces.errors[i] == whole.errors[i]);
  }
}

void ReadLog(std::string_view text) {
  const calls::CallLog log = calls::ReadCallLogText(std::string(text));
  CheckPlaces(log.errors);
  Check(log.ok() || log.calls.empty());
  CheckXmlPieces(text);
}

void ReadRegistry(std::string_view text) {
  calls::FileDiagnostics found;
  calls::NumberingRegistry registry;
  registry.AddFile("fuzz.csv", std::string(text), found);
  registry.Finish(found);
  CheckKept(found);
  for (const calls::FileDiagnostic& error : found) CheckPlace(error.diagnostic);
  for (const calls::NationalNumber number : {0ULL, 9000000000ULL, 9169999999ULL, 4951234567ULL, 9999999999ULL}) {
    if (const calls::NumberRange* range = registry.Find(number)) {
      Check(range->from <= number && number <= range->to);
      Check(range->operatorIndex < registry.operators().size());
    }
  }
}

void ReadRules(std::string_view text) {
  calls::DiagnosticList errors;
  calls::PrefixRules rules;
  rules.Read(text, errors);
  CheckPlaces(errors);
  (void)rules.Find(9161234567);
  (void)calls::IsPosixTimeZoneRule(text);
}

}  // namespace

// The first byte picks the kind of file; the rest is its text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: ReadLog(text); break;
    case 1: ReadRegistry(text); break;
    default: ReadRules(text); break;
  }
  return 0;
}
