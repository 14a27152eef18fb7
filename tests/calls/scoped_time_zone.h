// SPDX-License-Identifier: MIT
#ifndef TESTS_CALLS_SCOPED_TIME_ZONE_H
#define TESTS_CALLS_SCOPED_TIME_ZONE_H

// TZ set for the time of a test, and set back after it.

#include <cstdlib>
#include <optional>
#include <string>

namespace calls::testing {

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
  }
  ~ScopedTimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> old_;
};

}  // namespace calls::testing

#endif  // TESTS_CALLS_SCOPED_TIME_ZONE_H
