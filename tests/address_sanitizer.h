// SPDX-License-Identifier: MIT
#ifndef TESTS_ADDRESS_SANITIZER_H
#define TESTS_ADDRESS_SANITIZER_H

// Whether the program runs under the address sanitizer, which ends it on
// an allocation it cannot serve (where a plain build throws bad_alloc) and
// whose own memory counts against a limit on the process's.

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

#endif  // TESTS_ADDRESS_SANITIZER_H
