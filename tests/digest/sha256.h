// SPDX-License-Identifier: MIT
#ifndef TESTS_DIGEST_SHA256_H
#define TESTS_DIGEST_SHA256_H

// SHA-256 (FIPS 180-4), small and self-contained so that the digest program
// builds for every machine without a crypto library.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace digest {

class Sha256 {
 public:
  Sha256();
  void Update(std::string_view bytes);
  // The digest in lower-case hexadecimal; the object starts over afterwards.
  std::string FinishHex();

 private:
  void Compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t totalBytes_ = 0;
};

}  // namespace digest

#endif  // TESTS_DIGEST_SHA256_H
