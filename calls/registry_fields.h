// SPDX-License-Identifier: MIT
#ifndef CALLS_REGISTRY_FIELDS_H
#define CALLS_REGISTRY_FIELDS_H

// The fields of one line of a registry file. The published files do not
// quote their fields, yet an operator's name holds quotes of its own
// (ООО "Т2 Мобайл", "Эфир-Д" ООО); a spreadsheet saving the file quotes
// them as CSV does. So a field is a quoted one only when it starts with a
// quote whose closing quote ("" inside standing for one) is followed by
// ';' or the line end; any other field is taken as it stands up to the
// next ';', quotes included. Spaces around a field are not part of it.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace calls {

struct RegistryField {
  std::string_view text;   // without its quotes and the spaces around it
  std::size_t offset = 0;  // of its first byte in the line
};

class RegistryFields {
 public:
  // The first `most` fields of `line` (without its line end), so that a
  // line of a million separators costs no memory; they last until the next
  // call. The time taken is linear in the line's length.
  const std::vector<RegistryField>& Split(std::string_view line, std::size_t most);
  // The fields of the line split last, those not kept too.
  std::size_t fieldCount() const { return fieldCount_; }

 private:
  // The quoted field at `opening`, or false when it is none; `next` is
  // then the offset of the ';' or line end after it.
  bool Quoted(std::string_view line, std::size_t opening, bool kept, RegistryField& field, std::size_t& next);

  std::vector<RegistryField> fields_;
  std::deque<std::string> unquoted_;  // fields that held "", reused line by line
  std::size_t unquotedUsed_ = 0;
  std::size_t fieldCount_ = 0;
  RegistryField notKept_;
};

}  // namespace calls

#endif  // CALLS_REGISTRY_FIELDS_H
