// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_TYPED_NUMBER_H
#define COMPARE_DOCUMENT_TYPED_NUMBER_H

// The forms a person types a number in, beside the one field text the
// figures are read from: blanks around it, a space or no-break space
// between groups of thousands ("1 000,5"), and under a decimal comma the
// point of the numeric keypad ("0.14").

#include <string>
#include <string_view>

namespace compare {

// `typed` in the form plans::FieldTextToFigure reads, with the blanks
// around it and between its groups of thousands taken out and, under a
// decimal separator other than '.', a lone '.' made the separator. A text
// of no such form comes back as it is (less its blanks around), to be
// found not a number.
std::string TypedNumberToFieldText(std::string_view typed);

}  // namespace compare

#endif  // COMPARE_DOCUMENT_TYPED_NUMBER_H
