// SPDX-License-Identifier: MIT
// The scan for keys nested too deep: it counts the parts of headers, dotted
// keys and inline tables' keys, and no dot in a string, quoted key, comment
// or number.
#include "plans/key_depth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/plans/plan_text.h"

namespace plans {

// Checks that FindTooDeepKey reports the first key part lying more than 32 tables deep, with its
// line, its column and whether it stands in a header. One test counts parts through headers,
// dotted keys and inline tables, the next hides dots where they are no key parts, and the last
// gives it broken text. PrintTo makes failures readable and has to stand in the namespace of
// TooDeepKey for GoogleTest to find it.
inline void PrintTo(const TooDeepKey& key, std::ostream* out) {
  *out << key.position.line << ':' << key.position.column << (key.inHeader ? " in a header" : " in a key");
}

namespace {

using testing::DottedKey;

// `want` is empty when no key is too deep, else the place of the 33rd part.
struct DepthCase {
  const char* name;
  std::string text;
  std::optional<TooDeepKey> want;
};

// The parts of DottedKey are one letter and a dot, so after "[" part n stands in column 2n and the
// 33rd in column 66. Header parts count towards the keys below: 30 and 2 are allowed, while 30 and
// 3 fail at the third part, in column 5. Arrays add nothing, but the key that holds an inline
// table does: 1, 15 and 17 make 33.
TEST(FindTooDeepKey, CountsTheTablesAKeyLiesIn) {
  const std::vector<DepthCase> cases = {
      {"a plan file", "rate = 1\n[usage.shares]\nout_own = 40\n[[plan]]\nname = \"x\"\n[plan.prices]\nin_own = 0\n",
       std::nullopt},
      {"a header of 32 parts", "[" + DottedKey(32) + "]\n", std::nullopt},
      {"a header of 33 parts", "[" + DottedKey(33) + "]\n", TooDeepKey{{1, 66}, true}},
      {"an array header of 33 parts", "x = 1\n[[" + DottedKey(33) + "]]\n", TooDeepKey{{2, 67}, true}},
      {"a key of 32 parts", DottedKey(32) + " = 1\n", std::nullopt},
      {"a key of 33 parts", DottedKey(33) + " = 1\n", TooDeepKey{{1, 65}, false}},
      {"blanks around the dots", "a . a\t.a = 1\n[" + DottedKey(32, " a ") + ". a]\n", TooDeepKey{{2, 131}, true}},
      {"a key below a header", "[" + DottedKey(30) + "]\n" + DottedKey(2) + " = 1\n" + DottedKey(3) + " = 1\n",
       TooDeepKey{{3, 5}, false}},
      {"a new header starts again", "[" + DottedKey(30) + "]\n[b]\n" + DottedKey(31) + " = 1\n", std::nullopt},
      {"inline tables add their keys", "x = {" + DottedKey(15) + " = {b = 1, " + DottedKey(17) + " = 2}}\n",
       TooDeepKey{{1, 78}, false}},
      {"in an array of inline tables", "x = [[{a = 1}, {" + DottedKey(31) + " = [{b = 1}, {c.d = 2}]}]]\n",
       TooDeepKey{{1, 83}, false}},
      {"nested inline tables",
       "x = " +
           [] {
             std::string text;
             // The braces are never closed, so the key must be reported before the text ends. With
             // x as the first part, the 32nd "a" is the 33rd, in column 4 + 31 * 5 + 2 = 161.
             for (int i = 0; i < 40; ++i) text += "{a = ";
             return text;
           }(),
       TooDeepKey{{1, 161}, false}},
      {"quoted parts count once",
       "\"a.a.a.a\".'b.b.b'.\"\\\"\" = 1\n[" + DottedKey(30) + ".\"" + DottedKey(40) + "\".b.c]\n",
       TooDeepKey{{2, 146}, true}},
      {"Cyrillic columns count in code points", "[\"ключ\"." + DottedKey(32) + "]\n", TooDeepKey{{1, 71}, true}},
      {"after a byte order mark", "\xEF\xBB\xBF[" + DottedKey(33) + "]\n", TooDeepKey{{1, 66}, true}},
  };
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindTooDeepKey(c.text), c.want);
  }
}

// Text in which dots are no key parts, each followed by a header too deep,
// so that the scan is seen to read on in step.
TEST(FindTooDeepKey, SkipsDotsThatAreNoKeys) {
  // Too deep if it is ever taken for a key, which would give an earlier line than the one
  // expected.
  const std::string deep = DottedKey(33) + " = 1\n";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"a basic string", "x = \"" + DottedKey(40) + " \\\" [" + DottedKey(40) + "]\"\n"},
      {"a literal string", "x = '" + DottedKey(40) + "\\'\n"},
      {"a multi-line basic string", "x = \"\"\"\n" + deep + "\\\"\"\"\n" + deep + "a\"\"\"\"\"\n"},
      {"a multi-line literal string", "x = '''\n" + deep + "\\'''\n"},
      {"an empty multi-line string", "x = \"\"\"\"\"\"\ny = ''''''\n"},
      {"comments", "# " + deep + "x = 1 # " + deep + "[a] # " + deep + "y = [ # " + deep + "1, # [\n]\n"},
      {"numbers, dates and times",
       "x = [1.5, -2.5e-3, 0x1F, 1_000, inf, -nan, true, 1979-05-27 07:32:00.999-07:00, 07:32:00]\n"},
      {"an empty array and inline table", "x = [[], {}, [ ], { }]\ny = {a = [], b = {}}\n"},
      {"an array over lines", "x = [\n  1,\n  \"a.a.a\",\n  [2, 3],\n]\n"},
      {"Windows line ends", "x = 1\r\n[a.b]\r\ny.z = 'a.a'\r\n"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    const auto line = std::count(text.begin(), text.end(), '\n') + 1;
    EXPECT_EQ(FindTooDeepKey(text + "[" + DottedKey(33) + "]\n"), (TooDeepKey{{static_cast<int>(line), 66}, true}));
  }
}

TEST(FindTooDeepKey, StopsWhereTheTextIsNoTomlAnyMore) {
  // The deep key that follows must not be reported, since after a syntax error there is no telling
  // what is a key. The text with a NUL byte is given its length, 7, because a plain literal would
  // end at that byte.
  for (const std::string& broken :
       std::vector<std::string>{"x = \"open\n", "x = [1, 2\n", "x = = 1\n", "[a\n", "x = 1 y = 2\n",
                                std::string("x = 1\0\n", 7), "x = '''\n"}) {
    SCOPED_TRACE(broken);
    EXPECT_EQ(FindTooDeepKey(broken + DottedKey(33) + " = 1\n"), std::nullopt);
  }
}

}  // namespace
}  // namespace plans
