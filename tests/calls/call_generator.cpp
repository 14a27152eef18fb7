// SPDX-License-Identifier: MIT
#include "tests/calls/call_generator.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

namespace calls::testing {
namespace {

// Turns a usage profile into one list of made-up calls and writes that list out as backup XML, a
// CSV list and a matching registry, along with the totals a reader of them can be checked against.
// GenerateCalls divides each month's talk time by direction, then into short calls and the longer
// ones from LongCalls, and draws a start, a number and a SIM for each. One random engine, seeded
// once, serves every draw, so adding or reordering a draw changes all that follow. The sums are
// taken while calls are made, the texts written afterwards from the shuffled list.
constexpr int kShortLimit = 60;
constexpr int kLongestCall = 900;
// Each direction's first numbers: own mobile, other mobile, landline.
constexpr std::array<std::uint64_t, 3> kFirstNumber = {9000000000, 9010000000, 3010000000};

struct GeneratedCall {
  std::int64_t start;  // seconds since 1970, UTC
  int seconds;
  bool outgoing;
  // The type as the backup XML writes it: 1 incoming, 2 outgoing, 3 missed. A missed call has
  // outgoing false too, so only this field tells it from an incoming one.
  int xmlType;
  std::string number;
  std::string sim;
};

// Writes a ten-digit number in one of four forms picked at random, so that one log mixes them.
// 9000123456 splits into code 900 and rest 123456; the zero padding restores the lost digit, and
// the spaced form reads +7 (900) 012-34-56.
std::string NumberForm(std::uint64_t number, std::mt19937& random) {
  char text[32];
  const auto code = static_cast<unsigned>(number / 10'000'000);
  const auto rest = static_cast<unsigned>(number % 10'000'000);
  switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0: std::snprintf(text, sizeof text, "+7%03u%07u", code, rest); break;
    case 1: std::snprintf(text, sizeof text, "8%03u%07u", code, rest); break;
    case 2:
      std::snprintf(text, sizeof text, "+7 (%03u) %03u-%02u-%02u", code, rest / 10000, rest / 100 % 100, rest % 100);
      break;
    default: std::snprintf(text, sizeof text, "%03u%07u", code, rest); break;
  }
  return text;
}

// timegm takes the fields as UTC whatever the process's time zone; tm counts years from 1900 and
// months from 0.
std::int64_t MonthStart(int year, int month) {
  std::tm utc{};
  utc.tm_year = year - 1900;
  utc.tm_mon = month - 1;
  utc.tm_mday = 1;
  return static_cast<std::int64_t>(timegm(&utc));
}

// The text carries no zone, so it names the same instant as the XML date only where local time is
// UTC.
std::string LocalText(std::int64_t start) {
  const auto time = static_cast<std::time_t>(start);
  std::tm utc{};
  gmtime_r(&time, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

// Lengths of calls of at least a minute adding up to `seconds`; a rest
// below a minute joins the last call.
std::vector<int> LongCalls(int seconds, std::mt19937& random) {
  std::vector<int> calls;
  while (seconds >= 2 * kShortLimit) {
    // The upper bound holds back a minute, so the rest can still make a call of its own. With 130
    // s left the length is 60 to 70, which leaves 70 to 60 and ends the loop.
    const int length =
        std::uniform_int_distribution<int>(kShortLimit, std::min(kLongestCall, seconds - kShortLimit))(random);
    calls.push_back(length);
    seconds -= length;
  }
  // An amount below a minute from the outset becomes a single short call; zero gives no call.
  if (seconds >= kShortLimit || calls.empty()) {
    if (seconds > 0) calls.push_back(seconds);
  } else {
    calls.back() += seconds;
  }
  return calls;
}

}  // namespace

GeneratedCalls GenerateCalls(const UsageProfile& profile, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<GeneratedCall> calls;
  GeneratedCalls generated;
  for (int m = 0; m < profile.months; ++m) {
    // Counting months from 0 carries them over the year's end: firstMonth 11 and m 3 give 13,
    // which is one year on and month 2.
    const int year = profile.firstYear + (profile.firstMonth - 1 + m) / 12;
    const int month = (profile.firstMonth - 1 + m) % 12 + 1;
    const std::int64_t monthStart = MonthStart(year, month);
    // The latest start is 00:00 on the 28th, so even a 900 s call in February ends within its
    // month.
    const auto when = [&] { return monthStart + std::uniform_int_distribution<std::int64_t>(0, 27 * 86400)(random); };
    const int total = profile.minutes * 60;
    GeneratedMonth& sums = generated.months.emplace_back();
    const auto sim = [&]() -> std::string {
      if (profile.sims.empty()) return {};
      return profile.sims[std::uniform_int_distribution<std::size_t>(0, profile.sims.size() - 1)(random)];
    };
    for (std::size_t d = 0; d < profile.shares.size(); ++d) {
      const int direction = total * profile.shares[d] / 100;
      // Rounded down to whole calls; shortSeconds must not be 0. Of 3000 s at 10 per cent and 40 s
      // a call, 300 / 40 makes 7 calls, 280 s, and LongCalls gets the other 2720 s, so the
      // direction keeps its total.
      const int shortCount = direction * profile.shortShare / 100 / profile.shortSeconds;
      std::vector<int> lengths(static_cast<std::size_t>(shortCount), profile.shortSeconds);
      for (const int length : LongCalls(direction - shortCount * profile.shortSeconds, random))
        lengths.push_back(length);
      for (const int length : lengths) {
        const std::uint64_t number =
            kFirstNumber[d % 3] + std::uniform_int_distribution<std::uint64_t>(0, 999999)(random);
        calls.push_back({when(), length, d < 3, d < 3 ? 2 : 1, NumberForm(number, random), sim()});
        ++generated.talkCalls;
        ++sums.talkCalls;
        ++generated.talkCallsBySim[calls.back().sim];
        // Goes by the length itself, since LongCalls may return one call of less than a minute.
        if (length >= kShortLimit) {
          ++sums.longCalls;
          sums.longSeconds += static_cast<std::uint64_t>(length);
        }
      }
    }
    // Calls that must not count: missed, zero length, hidden numbers.
    calls.push_back({when(), 0, false, 3, NumberForm(kFirstNumber[0], random), sim()});
    calls.push_back({when(), 0, true, 2, NumberForm(kFirstNumber[1], random), sim()});
    // This one has a length, so the hidden number alone must keep it from counting.
    calls.push_back({when(), 35, false, 1, "-1", sim()});
    generated.skippedCalls += 3;
  }
  // Leaves the calls out of time order and the months mixed, in the same order for both files.
  std::shuffle(calls.begin(), calls.end(), random);

  generated.xml = "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n<calls count=\"" +
                  std::to_string(calls.size()) + "\" backup_set=\"synthetic\">\n";
  const bool sims = !profile.sims.empty();
  generated.csv = std::string("number,contact,start,seconds,direction") + (sims ? ",sim\n" : "\n");
  for (const GeneratedCall& call : calls) {
    // A missed call is no talk time in either file; the list has no type
    // for it and leaves it out.
    generated.xml += "  <call number=\"" + call.number + "\" duration=\"" + std::to_string(call.seconds) +
                     "\" date=\"" + std::to_string(call.start * 1000 + 123) + "\" type=\"" +
                     std::to_string(call.xmlType) + "\" presentation=\"1\" contact_name=\"(Unknown)\"" +
                     (sims ? " subscription_id=\"" + call.sim + "\"" : std::string()) + " />\n";
    if (call.xmlType == 3) continue;
    generated.csv += "\"" + call.number + "\",\"Тест, абонент\"," + LocalText(call.start) + "," +
                     std::to_string(call.seconds) + "," + (call.outgoing ? "out" : "in") +
                     (sims ? "," + call.sim : "") + "\n";
  }
  generated.xml += "</calls>\n";
  generated.registry = std::string("АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n") +
                       "900;0000000;9999999;10000000;\"ООО \"\"Своя Сеть\"\"\";Тестовый край;" + kOwnTaxNumber + "\n" +
                       "901;0000000;9999999;10000000;\"ООО \"\"Чужая Сеть\"\"\";Тестовый край;7700000002\n" +
                       "301;0000000;9999999;10000000;\"ПАО \"\"Проводная\"\"\";Тестовый край;7700000003\n";
  return generated;
}

}  // namespace calls::testing
