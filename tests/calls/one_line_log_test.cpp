// SPDX-License-Identifier: MIT
// 200 000 calls on one line, read under a CTest time-out that a walk from
// the line's start for each call's place would pass many times over.
#include <gtest/gtest.h>

#include <string>

#include "calls/call_log_reader.h"

namespace calls {
namespace {

TEST(OneLineLogTest, ReadsEveryCallOfOneLine) {
  constexpr int kCalls = 200'000;
  std::string xml = "<calls>";
  for (int i = 0; i < kCalls; ++i) {
    xml += "<call number=\"+79160000001\" duration=\"61\" date=\"1714550400000\" type=\"2\"/>";
  }
  xml += "</calls>";
  const CallLog log = ReadCallLogText(xml);
  ASSERT_TRUE(log.ok());
  ASSERT_EQ(log.calls.size(), static_cast<std::size_t>(kCalls));
  EXPECT_EQ(log.calls.back().position.line, 1);
  EXPECT_EQ(log.calls.back().position.column, 8 + (kCalls - 1) * 73);
}

}  // namespace
}  // namespace calls
