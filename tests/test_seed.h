// SPDX-License-Identifier: MIT
#ifndef TESTS_TEST_SEED_H
#define TESTS_TEST_SEED_H

// The seed of a randomised test: N from --gtest_random_seed=N when given,
// else `fixed`, so that every run draws the same cases. It is printed, so
// that the cases of any run can be drawn again.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

inline std::uint32_t TestSeed(std::uint32_t fixed) {
  const std::int32_t flag = GTEST_FLAG_GET(random_seed);
  const std::uint32_t seed = flag != 0 ? static_cast<std::uint32_t>(flag) : fixed;
  std::printf("random cases from seed %u (others with --gtest_random_seed=N)\n", static_cast<unsigned>(seed));
  ::testing::Test::RecordProperty("seed", std::to_string(seed));
  return seed;
}

#endif  // TESTS_TEST_SEED_H
