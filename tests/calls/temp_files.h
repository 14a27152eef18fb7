#ifndef TESTS_CALLS_TEMP_FILES_H
#define TESTS_CALLS_TEMP_FILES_H

// Files written for one test into GoogleTest's temporary folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace calls::testing {

class TempFiles {
 public:
  TempFiles() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::path(::testing::TempDir()) /
              (std::string("calls_") + test->test_suite_name() + "_" + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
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
