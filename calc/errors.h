// SPDX-License-Identifier: MIT
#ifndef CALC_ERRORS_H
#define CALC_ERRORS_H

#include <exception>
#include <string>

namespace calc {

// Root of the failures this program raises; what() is the message in UTF-8.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }

 private:
  std::string message_;
};

// A text that does not convert into a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Failures of arithmetic, in the order of the hierarchy: external, math, then the three kinds.
class EExternal : public Exception {
 public:
  using Exception::Exception;
};

class EMathError : public EExternal {
 public:
  using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

}  // namespace calc

#endif  // CALC_ERRORS_H
