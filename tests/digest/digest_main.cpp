// SPDX-License-Identifier: MIT
// zolvex_digest: runs a fixed, seeded set of cases through the calculation
// core and prints one SHA-256 of every result, so that machines can be
// compared by one line. Cases fall into blocks of kBlockCases; the digest is
// the SHA-256 of the blocks' digests.
//
//   zolvex_digest            the digest
//   zolvex_digest --blocks   each block's digest, then the digest
//   zolvex_digest --dump N   every case of block N, one per line
//
// Where the host has the x87 format, every case is also checked against the
// host; a mismatch is printed on stderr and the exit status is 1.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/digest/cases.h"
#include "tests/digest/sha256.h"

namespace {

constexpr std::uint64_t kBlockCases = 10'000;
constexpr std::uint64_t kSeed = 0x5A0C'7E11'2026'0010;

int Usage() {
  std::fputs("usage: zolvex_digest [--blocks | --dump BLOCK]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool blocks = false;
  long long dump = -1;
  if (argc == 2 && std::strcmp(argv[1], "--blocks") == 0) {
    blocks = true;
  } else if (argc == 3 && std::strcmp(argv[1], "--dump") == 0) {
    char* end = nullptr;
    dump = std::strtoll(argv[2], &end, 10);
    if (*end != '\0' || dump < 0) return Usage();
  } else if (argc != 1) {
    return Usage();
  }

  digest::Mismatches mismatches;
  digest::Sha256 block;
  digest::Sha256 total;
  std::uint64_t cases = 0;
  std::uint64_t familySeed = kSeed;
  std::string record;
  for (const digest::Family& family : digest::Families()) {
    digest::RandomSource random(familySeed++);
    for (std::uint64_t i = 0; i < family.cases; ++i) {
      family.run(random, record, mismatches);
      record += '\n';
      block.Update(record);
      const std::uint64_t index = cases++ / kBlockCases;
      if (static_cast<long long>(index) == dump) std::fputs(record.c_str(), stdout);
      if (cases % kBlockCases == 0) {
        const std::string hex = block.FinishHex();
        if (blocks) std::printf("block %llu %s\n", static_cast<unsigned long long>(index), hex.c_str());
        total.Update(hex + '\n');
      }
    }
  }
  if (cases % kBlockCases != 0) total.Update(block.FinishHex() + '\n');
  if (dump < 0) std::printf("%s\n", total.FinishHex().c_str());
  if (mismatches.Count() != 0) {
    std::fprintf(stderr, "zolvex_digest: %llu of %llu cases differ from the host\n",
                 static_cast<unsigned long long>(mismatches.Count()), static_cast<unsigned long long>(cases));
    return 1;
  }
  return 0;
}
