// SPDX-License-Identifier: MIT
// SHA-256 on the FIPS 180-4 example messages and on the lengths where the
// padding spills into a second block.
#include "tests/digest/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace digest {
namespace {

// Padding adds one byte and an 8-byte length, so 55 bytes still fit one block (55 + 1 + 8 = 64),
// 56 need a second, and 64 fill a block and leave the padding one to itself.
struct Case {
  std::string message;
  const char* hex;
};

TEST(Sha256, KnownDigests) {
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
      {std::string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
      {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
  };
  for (const Case& c : cases) {
    // The length names the failing case, since one message is a million bytes long.
    SCOPED_TRACE(c.message.size());
    Sha256 sha;
    sha.Update(c.message);
    EXPECT_EQ(sha.FinishHex(), c.hex);
  }
}

// The pieces are 32, 0 and 24 bytes, together the 56-byte message above, so its digest is
// expected. They have to collect in one 64-byte block across the calls, and the empty one must
// change nothing.
TEST(Sha256, PiecesHashLikeTheWhole) {
  Sha256 sha;
  sha.Update("abcdbcdecdefdefgefghfghighijhijk");
  sha.Update("");
  sha.Update("ijkljklmklmnlmnomnopnopq");
  EXPECT_EQ(sha.FinishHex(), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  sha.Update("abc");  // starts over after finishing
  EXPECT_EQ(sha.FinishHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace digest
