// SPDX-License-Identifier: MIT
#ifndef TESTS_CALC_RUN_H
#define TESTS_CALC_RUN_H

// zolvex-calc (ZOLVEX_CALC) run in a process of its own, as a user runs it.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zolvex::testing {

struct TRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Where the program's standard output goes.
enum class Output {
  kCaptured,  // a file, read into TRun::out
  kFull,      // /dev/full, where every write fails
  kClosed,    // nowhere: descriptor 1 is closed
};

// The program under `locale`, its messages and output in files, its
// standard input from `inPath` if given, with `environment` ("TZ=UTC")
// besides the locale.
inline TRun RunProgram(const std::vector<std::string>& arguments, const std::string& locale = "C.UTF-8",
                       Output output = Output::kCaptured, const std::string& inPath = "",
                       std::vector<std::string> environment = {}) {
  char folder[] = "/tmp/zolvex-calc-test-XXXXXX";
  if (mkdtemp(folder) == nullptr) return {};
  const std::string out = output == Output::kFull ? "/dev/full" : std::string(folder) + "/out";
  const std::string err = std::string(folder) + "/err";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (output == Output::kClosed) {
    posix_spawn_file_actions_addclose(&files, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (!inPath.empty()) posix_spawn_file_actions_addopen(&files, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);

  std::vector<std::string> words = {ZOLVEX_CALC};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::string localeSetting = "LC_ALL=" + locale;
  std::vector<char*> env = {localeSetting.data()};
  for (std::string& setting : environment) env.push_back(setting.data());
  env.push_back(nullptr);

  TRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, ZOLVEX_CALC, &files, nullptr, argv.data(), env.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&files);
  if (output == Output::kCaptured) {
    run.out = Slurp(out);
    std::remove(out.c_str());
  }
  run.err = Slurp(err);
  std::remove(err.c_str());
  rmdir(folder);
  return run;
}

}  // namespace zolvex::testing

#endif  // TESTS_CALC_RUN_H
