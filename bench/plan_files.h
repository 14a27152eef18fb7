// SPDX-License-Identifier: MIT
#ifndef BENCH_PLAN_FILES_H
#define BENCH_PLAN_FILES_H

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

// The file's rate and usage, before its plans.
inline constexpr const char* kPlanFileHead =
    "rate = 28.6\n\n[usage]\nminutes = 100\nshort_share = 20\nshort_seconds = 25\n\n[usage.shares]\n"
    "out_own = 40\nout_other = 15\nout_landline = 5\nin_own = 25\nin_other = 10\nin_landline = 5\n";

// Old plan number `i`, with figures of every kind: fractions, an exponent,
// per-second and per-minute billing.
inline std::string OldPlanText(int i) {
  const std::string n = std::to_string(i);
  return "\n[[plan]]\nname = \"Тариф " + n + "\"\nfee = " + std::to_string(i % 17) +
         ".5\nper_second = " + (i % 2 == 0 ? "true" : "false") + "\n[plan.prices]\nout_own = 0.0" +
         std::to_string(i % 10) + "\nout_other = 0.14\nout_landline = 1.4e-1\nin_own = 0\nin_other = 0.00" +
         n.substr(0, 1) + "\nin_landline = 0.14\n";
}

// A plan file of `plans` old plans, and short calls in the usage.
inline std::string PlanFileText(int plans) {
  std::string text = kPlanFileHead;
  for (int i = 0; i < plans; ++i) text += OldPlanText(i);
  return text;
}

// Billed plan number `i`, as operators sell them: the common billings, a
// monthly or daily fee, prices of a few roubles that differ from plan to
// plan, none to three packages of 100 to 1000 minutes, some overlapping,
// some carried over.
inline std::string BilledPlanText(int i) {
  constexpr const char* kBillings[] = {"first = 60\nnext = 60\n", "first = 1\nnext = 1\n",
                                       "first = 60\nnext = 1\nfree_under = 3\n", "first = 30\nnext = 6\n"};
  // A price of `n` hundredths of a rouble.
  const auto price = [](int n) { return std::to_string(n / 100) + "." + std::to_string(100 + n % 100).substr(1); };
  const bool daily = i % 4 == 0;
  std::string text = "\n[[plan]]\nname = \"Тариф " + std::to_string(i) +
                     "\"\nfee = " + (daily ? price(i * 89 % 2000) : std::to_string(i * 97 % 900)) +
                     "\nfee_period = \"" + (daily ? "day" : "month") + "\"\n[plan.billing]\n" + kBillings[i % 4] +
                     "[plan.prices]\nout_own = " + price(i * 37 % 300) + "\nout_other = " + price(50 + i * 53 % 400) +
                     "\nout_landline = " + price(100 + i * 71 % 500) +
                     "\nin_own = 0\nin_other = 0\nin_landline = " + price(i * 29 % 3 * 25) + "\n";
  if (i % 3 != 0) {
    text += "[[plan.package]]\nminutes = " + std::to_string(100 + i * 61 % 900) +
            "\ncovers = [\"out_own\", \"out_other\"]\n";
    if (i % 5 < 2) text += "carry_over = true\n";
  }
  if (i % 3 == 2) text += "[[plan.package]]\nminutes = 300\ncovers = [\"out_other\", \"out_landline\"]\n";
  if (i % 6 == 5) {
    text += "[[plan.package]]\nminutes = " + std::to_string(100 + i * 43 % 400) +
            "\ncovers = [\"out_landline\", \"in_landline\"]\ncarry_over = true\n";
  }
  return text;
}

// In a file of billed plans "with a few old plans among them": one in this
// many.
inline constexpr int kOldPlanEvery = 50;

// The same usage and count of plans as billed plans; with `oldEvery` above
// 0, every oldEvery-th plan (the first counted 1) an old one among them.
inline std::string BilledPlanFileText(int plans, int oldEvery = 0) {
  std::string text = kPlanFileHead;
  for (int i = 0; i < plans; ++i) text += oldEvery > 0 && (i + 1) % oldEvery == 0 ? OldPlanText(i) : BilledPlanText(i);
  return text;
}

// `text` as a plan file in a temporary folder of its own, both removed
// with the object; path() is empty when the folder cannot be made.
class TTemporaryPlanFile {
 public:
  explicit TTemporaryPlanFile(const std::string& text) {
    if (mkdtemp(folder_) == nullptr) return;
    path_ = std::string(folder_) + "/plans.toml";
    std::ofstream(path_) << text;
  }
  ~TTemporaryPlanFile() {
    if (path_.empty()) return;
    std::remove(path_.c_str());
    rmdir(folder_);
  }
  TTemporaryPlanFile(const TTemporaryPlanFile&) = delete;
  TTemporaryPlanFile& operator=(const TTemporaryPlanFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  char folder_[32] = "/tmp/zolvex-bench-XXXXXX";
  std::string path_;
};

#endif  // BENCH_PLAN_FILES_H
