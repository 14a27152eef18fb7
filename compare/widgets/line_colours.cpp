// SPDX-License-Identifier: MIT
#include "compare/widgets/line_colours.h"

#include <algorithm>

namespace compare {

// Hands out palette slots to the plans drawn and remembers them between calls of assign, in names_
// and used_. Slots past the palette wrap round to its start.
QColor LineColours::Colour(std::size_t slot) {
  static const QColor kPalette[kColours] = {
      QColor(0x33, 0x22, 0x88), QColor(0xCC, 0x66, 0x77), QColor(0x11, 0x77, 0x33),
      QColor(0x88, 0xCC, 0xEE), QColor(0x88, 0x22, 0x55), QColor(0x44, 0xAA, 0x99),
      QColor(0xDD, 0xCC, 0x77), QColor(0xAA, 0x44, 0x99), QColor(0x99, 0x99, 0x33),
  };
  return kPalette[slot % kColours];
}

QColor LineColours::NotDrawnColour() { return QColor(0xDD, 0xDD, 0xDD); }

std::vector<std::size_t> LineColours::assign(const std::vector<QString>& names, const std::vector<std::size_t>& rows) {
  // kColours stands for no slot yet, being one past the last.
  std::vector<std::size_t> slotOf(names.size(), kColours);
  std::array<bool, kColours> taken{};
  // Plans drawn before first, then the new ones into what is left.
  for (std::size_t i = 0; i < names.size() && i < kColours; ++i) {
    for (std::size_t s = 0; s < kColours; ++s) {
      // `taken` gives two plans of the same name a slot each.
      if (used_[s] && !taken[s] && names_[s] == names[i]) {
        slotOf[i] = s;
        taken[s] = true;
        break;
      }
    }
  }
  for (std::size_t i = 0; i < names.size() && i < kColours; ++i) {
    if (slotOf[i] != kColours) continue;
    // Row 1 asks for slot 1; if that is taken, the lowest free slot serves. One is left, as at
    // most kColours plans are placed.
    const std::size_t ofRow = rows[i] % kColours;
    const auto free = taken[ofRow] ? std::find(taken.begin(), taken.end(), false) : taken.begin() + ofRow;
    slotOf[i] = static_cast<std::size_t>(free - taken.begin());
    *free = true;
  }
  // Plans not in this call lose their slots.
  used_.fill(false);
  for (std::size_t i = 0; i < names.size() && i < kColours; ++i) {
    names_[slotOf[i]] = names[i];
    used_[slotOf[i]] = true;
  }
  slotOf.resize(std::min(names.size(), kColours));
  return slotOf;
}

}  // namespace compare
