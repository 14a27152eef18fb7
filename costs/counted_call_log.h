// SPDX-License-Identifier: MIT
#ifndef COSTS_COUNTED_CALL_LOG_H
#define COSTS_COUNTED_CALL_LOG_H

// The counted calls of an import of call logs, as plans are priced over
// them: both programs price billed plans from the same months.

#include "calls/counted_calls.h"
#include "costs/call_log.h"

namespace costs {

// The counted calls as billed plans are priced over them: the months used,
// and with one month asked for, those before it from the first that would be
// used without it, for the minutes they carry over.
CallLog CallLogOf(const calls::CountedCalls& counted);

}  // namespace costs

#endif  // COSTS_COUNTED_CALL_LOG_H
