// SPDX-License-Identifier: MIT
#ifndef PLANS_MESSAGE_TEXT_H
#define PLANS_MESSAGE_TEXT_H

// Input repeated in a message, under the names plans/ has always used.

#include "base/message_text.h"

namespace plans {

using base::CutForMessage;
using base::kMostRepeatedCharacters;

}  // namespace plans

#endif  // PLANS_MESSAGE_TEXT_H
