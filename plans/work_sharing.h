// SPDX-License-Identifier: MIT
#ifndef PLANS_WORK_SHARING_H
#define PLANS_WORK_SHARING_H

// The thread policy, under the names plans/ and its users have always
// used.

#include "base/work_sharing.h"

namespace plans {

using base::MostThreads;
using base::ScopedThreadCount;
using base::ShareOut;
using base::SharePerThread;
using base::UsableCores;

}  // namespace plans

#endif  // PLANS_WORK_SHARING_H
