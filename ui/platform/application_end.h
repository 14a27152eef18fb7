// SPDX-License-Identifier: MIT
#ifndef UI_PLATFORM_APPLICATION_END_H
#define UI_PLATFORM_APPLICATION_END_H

// Ends the application: the running handler returns first, then the event
// loop stops and exec() returns 0, after which start-up destroys the windows.
void EndApplication();

#endif  // UI_PLATFORM_APPLICATION_END_H
