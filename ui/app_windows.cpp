// SPDX-License-Identifier: MIT
#include "ui/app_windows.h"

#include <utility>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"

namespace {

// The arguments are taken by value, so a plain nullptr arrives as std::nullptr_t and still
// converts to QWidget*. The global is set after the constructor returns, so a window cannot find
// itself through it while being built.
template <class TWindow, class... TArgs>
void Create(std::unique_ptr<TWindow>& owner, TWindow*& global, TArgs... args) {
  owner = std::make_unique<TWindow>(args...);
  global = owner.get();
}

template <class TWindow>
void Destroy(std::unique_ptr<TWindow>& owner, TWindow*& global) {
  // Cleared first, so code that runs during the window's destruction finds null and not a dying
  // object.
  global = nullptr;
  owner.reset();
}

}  // namespace

TApplicationWindows::TApplicationWindows(TControlsAt dialogControls, TMainWindowHooks hooks) {
  Create(form1_, Form1);
  Form1->SetHooks(std::move(hooks));
  // No Qt parent is given: the unique_ptr is the owner, and a parent would delete the window as
  // well.
  Create(form2_, Form2, nullptr, dialogControls);
  Create(form3_, Form3, nullptr, dialogControls);
  Create(aboutBox_, AboutBox, nullptr, dialogControls);
  Create(form6_, Form6, nullptr, dialogControls);
}

TApplicationWindows::~TApplicationWindows() {
  // No pointer outlives its window.
  Destroy(form6_, Form6);
  Destroy(aboutBox_, AboutBox);
  Destroy(form3_, Form3);
  Destroy(form2_, Form2);
  Destroy(form1_, Form1);
}
