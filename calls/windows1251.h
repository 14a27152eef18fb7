// SPDX-License-Identifier: MIT
#ifndef CALLS_WINDOWS1251_H
#define CALLS_WINDOWS1251_H

// Windows-1251, the encoding of the older registry files, as UTF-8.

#include <string>
#include <string_view>

namespace calls {

// Appends `bytes` to `utf8`, each byte one code point; the one byte the
// encoding leaves unassigned (0x98) becomes U+FFFD.
void AppendWindows1251AsUtf8(std::string_view bytes, std::string& utf8);

}  // namespace calls

#endif  // CALLS_WINDOWS1251_H
