// SPDX-License-Identifier: MIT
#include "ui/command_line.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr char kUsage[] =
    "Usage: zolvex [--help | --version]\n"
    "Estimates the monthly cost of a mobile phone calling plan (in Russian).\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the program's version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME, are understood as well.\n";

int Print(const char* text) {
  // fputs() may do no more than fill the buffer; the flush makes an error such as a full disk show
  // up here.
  if (std::fputs(text, stdout) < 0 || std::fflush(stdout) != 0) {
    std::fputs("zolvex: cannot write to standard output\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Arguments are compared whole and in order, and the first match decides: "--version --help"
    // prints the version.
    if (argument == "-h" || argument == "--help") return Print(kUsage);
    if (argument == "--version") return Print("zolvex " ZOLVEX_VERSION "\n");
  }
  return std::nullopt;
}

std::optional<int> RejectLeftArguments(int argc, char* argv[]) {
  // argv[0] is the program's name, so a count of 1 means that nothing is left.
  if (argc < 2) return std::nullopt;
  const char* argument = argv[1];
  // A lone "-" counts as an unknown option; an empty argument has its ending NUL here and is
  // called unexpected.
  const char* what = argument[0] == '-' ? "unknown option" : "unexpected argument";
  std::fprintf(stderr, "zolvex: %s '%s' (zolvex --help lists the options)\n", what, argument);
  return 2;
}
