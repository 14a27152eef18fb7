// SPDX-License-Identifier: MIT
#ifndef TESTS_CALLS_TEMP_FILES_H
#define TESTS_CALLS_TEMP_FILES_H

// Files written for one test into a folder of its own under GoogleTest's
// temporary folder, made anew for each test, so that builds testing at once
// never share one.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace calls::testing {

class TempFiles {
 public:
  TempFiles() {
    std::string pattern = ::testing::TempDir() + "calls-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a folder " << pattern;
    folder_ = pattern;
  }
  ~TempFiles() { std::filesystem::remove_all(folder_); }
  TempFiles(const TempFiles&) = delete;
  TempFiles& operator=(const TempFiles&) = delete;

  // The path of a new file `name` holding `text`.
  std::string Write(std::string_view name, std::string_view text) const {
    const std::filesystem::path path = folder_ / std::string(name);
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace calls::testing

#endif  // TESTS_CALLS_TEMP_FILES_H
