#include "ui/app_windows.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"

namespace {

template <class TWindow>
void Create(std::unique_ptr<TWindow>& owner, TWindow*& global) {
  owner = std::make_unique<TWindow>();
  global = owner.get();
}

template <class TWindow>
void Destroy(std::unique_ptr<TWindow>& owner, TWindow*& global) {
  global = nullptr;
  owner.reset();
}

}  // namespace

TApplicationWindows::TApplicationWindows() {
  Create(form1_, Form1);
  Create(form2_, Form2);
  Create(form3_, Form3);
  Create(aboutBox_, AboutBox);
  Create(form6_, Form6);
}

TApplicationWindows::~TApplicationWindows() {
  // No pointer outlives its window.
  Destroy(form6_, Form6);
  Destroy(aboutBox_, AboutBox);
  Destroy(form3_, Form3);
  Destroy(form2_, Form2);
  Destroy(form1_, Form1);
}
