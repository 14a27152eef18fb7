// SPDX-License-Identifier: MIT
#ifndef UI_APP_WINDOWS_H
#define UI_APP_WINDOWS_H

#include <memory>

#include "ui/Unit1.h"
#include "ui/widgets/placed_dialog.h"

class TForm2;
class TForm3;
class TAboutBox;
class TForm6;

// The program's five windows, created in start-up order (main, result,
// notice, About, version history), each global window pointer set as its
// window is created; destroyed in the reverse order, the pointers cleared.
// `dialogControls` says when the four dialog windows make their controls;
// `hooks` are what the main window does beyond the windows.
class TApplicationWindows {
 public:
  explicit TApplicationWindows(TControlsAt dialogControls = TControlsAt::kConstruction, TMainWindowHooks hooks = {});
  ~TApplicationWindows();
  TApplicationWindows(const TApplicationWindows&) = delete;
  TApplicationWindows& operator=(const TApplicationWindows&) = delete;

 private:
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TAboutBox> aboutBox_;
  std::unique_ptr<TForm6> form6_;
};

#endif  // UI_APP_WINDOWS_H
