#ifndef UI_PLATFORM_APPLICATION_END_H
#define UI_PLATFORM_APPLICATION_END_H

#include <functional>

// Ends the application: the running handler returns first, then the event
// loop stops and exec() returns 0, after which start-up destroys the windows.
void EndApplication();

// Replaces what EndApplication does (tests record the request instead of
// stopping their event loop); returns the previous behaviour. An empty
// function restores the real one.
std::function<void()> SetApplicationEnder(std::function<void()> ender);

#endif  // UI_PLATFORM_APPLICATION_END_H
