// SPDX-License-Identifier: MIT
#ifndef COMPARE_MODEL_PRICED_FOR_TEXT_H
#define COMPARE_MODEL_PRICED_FOR_TEXT_H

// What the plans are priced for, in the line above the table.

#include <QString>

#include "compare/document/imported_calls.h"

namespace compare {

// "for 12,480 calls in 2026-02 – 2026-11", the count as the locale writes
// it; "for the figures typed" without calls.
QString PricedForText(const ImportedCalls* calls);

// The same for a screen reader, which hears it out of the line's place:
// "Plans priced for …".
QString PricedForSpokenText(const ImportedCalls* calls);

}  // namespace compare

#endif  // COMPARE_MODEL_PRICED_FOR_TEXT_H
