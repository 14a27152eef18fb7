// SPDX-License-Identifier: MIT
// Numbers that are no national number, told apart as hidden, short or
// foreign, as the reader and the counts of an import take them.
#include "calls/unknown_number.h"

#include <gtest/gtest.h>

#include <string>

#include "calls/call_log_reader.h"
#include "calls/diagnostic_text.h"
#include "calls/phone_number.h"
#include "calls/usage_import.h"
#include "tests/calls/temp_files.h"

namespace calls {
namespace {

// Checks how a number that is no national number is put down as hidden, short or foreign, first by
// calling KindOfUnknownNumber on the written text and then through a whole import. In the import,
// the kind found for a call in an XML or CSV log ends up in the counts of the summary. The kinds
// there must add up to the calls skipped as unknown numbers.
struct KindCase {
  const char* written;
  UnknownNumberKind want;
};

// Text that is not a plain number is hidden: letters, a star or hash, or a plus that is not in
// front. Otherwise spaces, brackets and hyphens do not count and the number of digits decides: +7
// 916 123-45 has nine and is short, while +7 (612) 345-67-89 has eleven and is foreign. A leading
// plus makes +89161234567 foreign, because the 8 is then part of a country code and not a trunk
// prefix.
const KindCase kKindCases[] = {
    {"", UnknownNumberKind::kHidden},
    {"   ", UnknownNumberKind::kHidden},
    {"-1", UnknownNumberKind::kHidden},
    {"-2", UnknownNumberKind::kHidden},
    {" -3 ", UnknownNumberKind::kHidden},
    {"+", UnknownNumberKind::kHidden},
    {"Private", UnknownNumberKind::kHidden},
    {"*100#", UnknownNumberKind::kHidden},
    {"+7916123456a", UnknownNumberKind::kHidden},
    {"7+9161234567", UnknownNumberKind::kHidden},
    {"112", UnknownNumberKind::kShort},
    {"0611", UnknownNumberKind::kShort},
    {"900", UnknownNumberKind::kShort},
    {"+7 916 123-45", UnknownNumberKind::kShort},
    {"916123456", UnknownNumberKind::kShort},
    {"+77012345678", UnknownNumberKind::kForeign},
    {"+7 (612) 345-67-89", UnknownNumberKind::kForeign},
    {"87012345678", UnknownNumberKind::kForeign},
    {"+441234567890", UnknownNumberKind::kForeign},
    {"+380441234567", UnknownNumberKind::kForeign},
    {"+89161234567", UnknownNumberKind::kForeign},
    {"991612345678", UnknownNumberKind::kForeign},
};

TEST(UnknownNumberKindTest, TellsHiddenShortAndForeignNumbers) {
  for (const KindCase& c : kKindCases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(KindOfUnknownNumber(c.written), c.want);
  }
}

// The same numbers in both kinds of log, counted by kind; a national number
// keeps the kind unset.
TEST(UnknownNumberKindTest, EachLogKeepsTheKindAndTheImportCountsIt) {
  const testing::TempFiles files;
  UsageRequest request;
  // The XML gives two hidden numbers, one short and one foreign, besides the national one; the CSV
  // gives one hidden, two short and two foreign, the last of these with zero seconds.
  request.callLogs = {files.Write("calls.xml",
                                  "<calls>\n"
                                  "<call number=\"-2\" duration=\"30\" date=\"1714550400000\" type=\"1\"/>\n"
                                  "<call number=\"\" duration=\"30\" date=\"1714550400000\" type=\"1\"/>\n"
                                  "<call number=\"0611\" duration=\"30\" date=\"1714550400000\" type=\"2\"/>\n"
                                  "<call number=\"+441234567890\" duration=\"30\" date=\"1714550400000\" type=\"2\"/>\n"
                                  "<call number=\"+79160000001\" duration=\"30\" date=\"1714550400000\" type=\"2\"/>\n"
                                  "</calls>\n"),
                      files.Write("calls.csv",
                                  "start,direction,number,seconds\n"
                                  "2024-05-02 10:00:00,in,-1,20\n"
                                  "2024-05-02 10:00:00,out,112,20\n"
                                  "2024-05-02 10:00:00,out,900,20\n"
                                  "2024-05-02 10:00:00,out,+380441234567,20\n"
                                  "2024-05-02 10:00:00,out,+380441234568,0\n")};
  const UsageImport import = ImportUsage(request);
  ASSERT_TRUE(import.ok()) << FileDiagnosticText(import.errors.front());
  const CallCounts& counts = import.summary->counts;
  // 3 hidden, 3 short and 2 foreign make 8. The ninth unknown number has no length and is skipped
  // as such, so a call is counted under one reason only.
  EXPECT_EQ(counts.skipped[kSkipUnknownNumber], 8U);
  EXPECT_EQ(counts.unknownNumbers.hidden, 3U);
  EXPECT_EQ(counts.unknownNumbers.shortNumbers, 3U);
  EXPECT_EQ(counts.unknownNumbers.foreign, 2U) << "the call of zero length is skipped for that";
  // The call to +79160000001 is the one national number in the two logs.
  EXPECT_EQ(counts.counted, 1U);
}

}  // namespace
}  // namespace calls
