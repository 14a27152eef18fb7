// SPDX-License-Identifier: MIT
// Any words as zolvex-calc's command line (the input split at its NUL bytes,
// as argv holds them): it gives options to run with, or help or the version
// with status 0, or one usage message with status 2 that repeats no control
// character and stays short whatever was typed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckUsageMessage(const std::string& text) {
  Check(text.starts_with("zolvex-calc: ") && text.ends_with("\nTry 'zolvex-calc --help' for more information.\n"));
  std::size_t lines = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') ++lines;
    Check(c == '\n' || (byte >= 0x20 && byte != 0x7F));
  }
  Check(lines == 2);
  // Five words cut to 200 characters of at most six bytes each as escaped.
  Check(text.size() < 8000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> words = {"zolvex-calc"};
  for (std::size_t start = 0; start <= input.size();) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    words.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());

  const cli::ParsedCommandLine parsed = cli::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  if (!parsed.exitStatus) {
    Check(parsed.options.upTo >= 0 && parsed.options.upTo <= costs::kMaxCheapestMinutes);
  } else if (*parsed.exitStatus == 0) {
    Check(parsed.text.starts_with("Usage: zolvex-calc") || parsed.text.starts_with("zolvex-calc "));
  } else {
    Check(*parsed.exitStatus == 2);
    CheckUsageMessage(parsed.text);
  }
  return 0;
}
