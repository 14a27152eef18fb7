// SPDX-License-Identifier: MIT
// Lines and columns of byte offsets, and the walk that finds them staying
// linear on one long line.
#include "calls/text_position.h"

#include <gtest/gtest.h>

#include <string>

#include "calls/call_log_reader.h"

namespace calls {
namespace {

TEST(TextPositionsTest, CountsLinesAndCodePoints) {
  const std::string text =
      "\xEF\xBB\xBF"
      "ab\nЖук;x\r\n\nz";
  TextPositions positions(text);
  EXPECT_EQ(positions.PositionAt(3), (base::SourcePosition{1, 1}));
  EXPECT_EQ(positions.PositionAt(5), (base::SourcePosition{1, 3}));
  EXPECT_EQ(positions.PositionAt(12), (base::SourcePosition{2, 4}));  // the ';' after Жук
  EXPECT_EQ(positions.PositionAt(8), (base::SourcePosition{2, 2}));   // back to the у
  EXPECT_EQ(positions.PositionAt(17), (base::SourcePosition{4, 1}));
  EXPECT_EQ(positions.PositionAt(6), (base::SourcePosition{2, 1}));  // before both places kept
  EXPECT_EQ(positions.PositionAt(99), (base::SourcePosition{4, 2}));
}

// A position a call on one line of 40 000: the walk from the one before
// stays linear, where counting each from the line's start would walk the
// line 40 000 times.
TEST(TextPositionsTest, WalksALongLineOnceForPositionsInOrder) {
  constexpr int kCalls = 40'000;
  const std::string call = "<call number=\"9160000001\" duration=\"x\" date=\"1\" type=\"1\"/>";
  std::string text;
  for (int i = 0; i < kCalls; ++i) text += call;
  TextPositions positions(text);
  for (int i = 0; i < kCalls; ++i) {
    const std::size_t element = static_cast<std::size_t>(i) * call.size();
    ASSERT_EQ(positions.PositionAt(element + 40).column, static_cast<int>(element + 41));
    ASSERT_EQ(positions.PositionAt(element + 10).column, static_cast<int>(element + 11));  // back within the call
  }
  EXPECT_LE(positions.bytesWalked(), 3 * text.size());
}

}  // namespace
}  // namespace calls
