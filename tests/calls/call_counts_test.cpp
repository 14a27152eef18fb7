// SPDX-License-Identifier: MIT
// The counts that say how far to trust the shares: the mobiles that only
// their number classes, and the calls one's own rules leave out.
#include <gtest/gtest.h>

#include "calls/diagnostic_text.h"
#include "calls/usage_import.h"
#include "tests/calls/temp_files.h"

namespace calls {
namespace {

TEST(CallCountsTest, OnlyMobilesClassedByTheNumberAloneAreInDoubt) {
  const testing::TempFiles files;
  UsageRequest request;
  request.numbering = {files.Write("DEF-9xx.csv",
                                   "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n"
                                   "916;0000000;4999999;5000000;Оператор А;Край;7700000001\n"),
                       files.Write("ABC-4xx.csv",
                                   "АВС/ DEF;От;До;Емкость;Оператор;Регион;ИНН\n"
                                   "495;0000000;9999999;10000000;Оператор Б;Край;7700000003\n")};
  request.own = {"7700000001"};
  request.rules = files.Write("rules.csv", "prefix,class\n917,own\n3011,skip\n");
  request.callLogs = {files.Write("calls.csv",
                                  "start,direction,number,seconds,class\n"
                                  "2024-05-02 10:00:00,out,9160000001,60,\n"        // registry: own
                                  "2024-05-02 10:00:00,out,4950000001,60,\n"        // registry: landline
                                  "2024-05-02 10:00:00,out,9170000001,60,\n"        // rules: own
                                  "2024-05-02 10:00:00,out,9180000001,60,other\n"   // class column
                                  "2024-05-02 10:00:00,out,9990000001,60,\n"        // a mobile outside the ranges
                                  "2024-05-02 10:00:00,in,9990000002,60,\n"         // and another
                                  "2024-05-02 10:00:00,in,3010000001,60,\n"         // a landline outside them
                                  "2024-05-02 10:00:00,in,3011000001,60,\n"         // rules: skip
                                  "2024-05-02 10:00:00,in,9160000002,60,skip\n")};  // class column: skip
  const UsageImport import = ImportUsage(request);
  ASSERT_TRUE(import.ok()) << FileDiagnosticText(import.errors.front());
  const CallCounts& counts = import.summary->counts;
  EXPECT_EQ(counts.counted, 7U);
  EXPECT_EQ(counts.byNumberAlone, 3U);
  EXPECT_EQ(counts.mobileByNumberAlone, 2U);
  EXPECT_EQ(counts.skipped[kSkipClassSkip], 2U);
  EXPECT_EQ(counts.skippedByRules, 2U);
}

}  // namespace
}  // namespace calls
