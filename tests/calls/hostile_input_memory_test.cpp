// SPDX-License-Identifier: MIT
// Broken 64 MiB call logs and registry files, each read in a child process
// that has 300 MB of memory: every one is reported, with its first problems
// kept and the others counted, where a reader that kept a tree of the whole
// file or every finding would run out of memory.
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <string>

#include "calls/call_log_reader.h"
#include "calls/numbering_registry.h"
#include "tests/address_sanitizer.h"
#include "tests/file_size_limit.h"

namespace calls {
namespace {

constexpr std::size_t kFileBytes = 64 << 20;
constexpr rlim_t kMemory = 300'000'000;

// `head`, then `piece` again and again to kFileBytes, then `tail`.
std::string Repeated(const std::string& head, const std::string& piece, const std::string& tail) {
  std::string text = head;
  text.reserve(kFileBytes + tail.size());
  while (text.size() + piece.size() <= kFileBytes) text += piece;
  return text + tail;
}

// "kept 100, counted N" for a report of many problems.
template <typename Problems>
std::string Kept(const Problems& problems) {
  return "kept " + std::to_string(problems.size()) + (problems.notKept() > 0 ? ", counted more" : ", none counted");
}

struct HostileCase {
  const char* name;
  std::string (*read)();
};

const HostileCase kCases[] = {
    {"XML of empty elements that are no calls",
     [] { return Kept(ReadCallLogText(Repeated("<calls>", "<a/>", "</calls>")).errors); }},
    {"XML of short calls, each with a bad duration",
     [] {
       return Kept(ReadCallLogText(
                       Repeated("<calls>", "<call number=\"1\" duration=\"x\" date=\"0\" type=\"1\"/>\n", "</calls>"))
                       .errors);
     }},
    {"CSV call list of one short bad line after another",
     [] { return Kept(ReadCallLogText(Repeated("start,direction,number,seconds\n", "1\n", "")).errors); }},
    {"registry of one short bad row after another",
     [] {
       NumberingRegistry registry;
       FileDiagnostics errors;
       registry.AddFile("DEF-9xx.csv", Repeated("АВС/ DEF;От;До;Емкость;Оператор;Регион\n", "1\n", ""), errors);
       return Kept(errors);
     }},
};

TEST(HostileInputMemoryTest, IsReportedWithinTheMemoryOfASmallMachine) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer's own memory counts against the limit";
  for (const HostileCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> seen = InChildWithMemoryLimit(kMemory, [&c]() -> std::string {
      try {
        return c.read();
      } catch (const std::bad_alloc&) {
        return "out of memory";
      }
    });
    ASSERT_TRUE(seen) << "the child did not end";
    EXPECT_EQ(*seen, "kept 100, counted more");
  }
}

}  // namespace
}  // namespace calls
