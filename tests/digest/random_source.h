// SPDX-License-Identifier: MIT
#ifndef TESTS_DIGEST_RANDOM_SOURCE_H
#define TESTS_DIGEST_RANDOM_SOURCE_H

// xoshiro256** seeded through splitmix64, written out so that every machine
// and standard library draws the same numbers (the <random> distributions
// differ between libraries).

#include <bit>
#include <cstdint>

namespace digest {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
      seed += 0x9E37'79B9'7F4A'7C15;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9;
      z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EB;
      word = z ^ (z >> 31);
    }
  }

  std::uint64_t Bits() {
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
  }

  // Below n > 0; the slight bias of the remainder does not matter here.
  std::uint64_t Below(std::uint64_t n) { return Bits() % n; }
  std::int32_t Between(std::int32_t low, std::int32_t high) {
    return low + static_cast<std::int32_t>(Below(static_cast<std::uint64_t>(high - low) + 1));
  }
  bool Coin() { return (Bits() & 1) != 0; }
  // Bits shifted right by 0 to 63 places: every magnitude alike often.
  std::uint64_t AnySize() {
    const std::uint64_t bits = Bits();
    return bits >> Below(64);
  }

 private:
  std::uint64_t state_[4];
};

}  // namespace digest

#endif  // TESTS_DIGEST_RANDOM_SOURCE_H
