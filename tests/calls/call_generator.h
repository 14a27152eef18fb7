// SPDX-License-Identifier: MIT
#ifndef TESTS_CALLS_CALL_GENERATOR_H
#define TESTS_CALLS_CALL_GENERATOR_H

// Synthetic call logs for a usage profile: the same calls as backup XML and
// as a CSV call list, with a registry that classes their made-up numbers.
// Nothing here is anyone's number: own mobiles are 900..., other mobiles
// 901..., landlines 301...

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace calls::testing {

struct UsageProfile {
  int firstYear = 2024;
  int firstMonth = 1;
  int months = 1;
  int minutes = 100;            // a month, all directions
  int shortShare = 10;          // per cent of talk time in calls shorter than a minute
  int shortSeconds = 20;        // the length of every short call
  std::array<int, 6> shares{};  // per cent, out_own ... in_landline, adding up to 100
  // The SIM cards, each call on one of them at random; none written when
  // empty.
  std::vector<std::string> sims;
};

// What the calls of one month hold.
struct GeneratedMonth {
  std::uint64_t talkCalls = 0;
  std::uint64_t longCalls = 0;    // of 60 s and longer
  std::uint64_t longSeconds = 0;  // their seconds
};

struct GeneratedCalls {
  std::string xml;
  std::string csv;
  std::string registry;
  std::uint64_t talkCalls = 0;     // calls that count
  std::uint64_t skippedCalls = 0;  // missed, zero-length or to hidden numbers
  std::vector<GeneratedMonth> months;
  std::map<std::string, std::uint64_t> talkCallsBySim;
};

// The own operator's tax number in the registry.
inline constexpr const char* kOwnTaxNumber = "7700000001";

// The calls are taken in UTC: run under TZ=UTC.
GeneratedCalls GenerateCalls(const UsageProfile& profile, std::uint32_t seed);

}  // namespace calls::testing

#endif  // TESTS_CALLS_CALL_GENERATOR_H
