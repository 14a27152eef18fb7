// SPDX-License-Identifier: MIT
#include "ui/platform/keyboard_layout.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <string>

#if defined(ZOLVEX_HAVE_X11)
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace {

// XKB has at most four groups.
constexpr int kMaxGroups = 4;

// The `index`-th NUL-ended field of `value`, or empty.
std::string_view Field(std::string_view value, int index) {
  // Each pass drops one field together with its NUL. With the fields "evdev", "pc105" and "us,ru",
  // index 2 leaves "us,ru"; running out of NULs earlier gives an empty result.
  for (int i = 0; i < index; ++i) {
    const auto end = value.find('\0');
    if (end == std::string_view::npos) return {};
    value.remove_prefix(end + 1);
  }
  return value.substr(0, value.find('\0'));
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

#if defined(ZOLVEX_HAVE_X11)

std::string RulesNames(Display* display) {
  const Atom property = XInternAtom(display, "_XKB_RULES_NAMES", True);
  if (property == None) return {};
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False, XA_STRING, &type,
                                        &format, &count, &remaining, &data);
  std::string value;
  // The value holds NULs between its fields, so it is copied by count; read as a C string it would
  // end at the first field.
  if (status == Success && type == XA_STRING && format == 8 && data != nullptr)
    value.assign(reinterpret_cast<const char*>(data), count);
  if (data != nullptr) XFree(data);
  return value;
}

// The groups of the X server Qt is connected to.
class TX11KeyboardGroups : public TKeyboardGroups {
 public:
  explicit TX11KeyboardGroups(Display* display) : display_(display) {}

  std::optional<int> RussianGroup() override { return RussianGroupIndex(RulesNames(display_)); }

  int CurrentGroup() override {
    XkbStateRec state{};
    if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return 0;
    // The locked group is the lasting choice; a group in force just while a key is held is not
    // counted.
    return state.locked_group;
  }

  void LockGroup(int group) override {
    XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned int>(group));
    // Xlib queues requests; without the flush the switch could wait until something else is sent.
    XFlush(display_);
  }

 private:
  Display* display_;
};

#endif

}  // namespace

std::optional<int> RussianGroupIndex(std::string_view rulesNames) {
  // The third field lists the layouts, and the place in the list is the group number: "us,ru"
  // gives 1, "us,de" gives nothing. An empty entry still takes up a number.
  std::string_view layouts = Field(rulesNames, 2);
  for (int group = 0; group < kMaxGroups && !layouts.empty(); ++group) {
    const auto comma = layouts.find(',');
    if (Trimmed(layouts.substr(0, comma)) == "ru") return group;
    if (comma == std::string_view::npos) break;
    layouts.remove_prefix(comma + 1);
  }
  return std::nullopt;
}

std::unique_ptr<TKeyboardGroups> MakeDesktopKeyboardGroups() {
#if defined(ZOLVEX_HAVE_X11)
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->display() == nullptr) return nullptr;
  // The display is borrowed from Qt, so the groups must not be used once the application object is
  // gone.
  return std::make_unique<TX11KeyboardGroups>(x11->display());
#else
  return nullptr;
#endif
}

TRussianLayout::TRussianLayout(std::unique_ptr<TKeyboardGroups> groups) : groups_(std::move(groups)) {
  // With null groups or no Russian layout russian_ stays empty: Activate() returns at once,
  // usersGroup_ is not set, and GiveBack() does not touch groups_.
  if (groups_) russian_ = groups_->RussianGroup();
}

TRussianLayout::~TRussianLayout() { GiveBack(); }

// A failure to switch the layout is ignored: typing still works.
void TRussianLayout::Activate() noexcept {
  if (!russian_) return;
  try {
    const int current = groups_->CurrentGroup();
    // Kept until GiveBack(). With the user in group 0 and Russian as 1, a second Activate() reads
    // 1 but still remembers 0.
    if (!usersGroup_) usersGroup_ = current;
    if (current != *russian_) groups_->LockGroup(*russian_);
  } catch (...) {
  }
}

void TRussianLayout::GiveBack() noexcept {
  if (!usersGroup_) return;
  const int usersGroup = *usersGroup_;
  // Forgotten before the switch, so a later call, such as the destructor's after aboutToQuit, does
  // nothing.
  usersGroup_.reset();
  try {
    // A user who has meanwhile moved to a third group stays there.
    if (groups_->CurrentGroup() == *russian_) groups_->LockGroup(usersGroup);
  } catch (...) {
  }
}

// The lambdas hold the layout by reference, so it must outlive this object; as their context, this
// object disconnects them when it is destroyed.
TLayoutWhileActive::TLayoutWhileActive(TRussianLayout& layout, QObject* parent) : QObject(parent) {
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [&layout](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive)
      layout.Activate();
    else
      layout.GiveBack();
  });
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [&layout](QSessionManager&) { layout.GiveBack(); });
  connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [&layout] { layout.GiveBack(); });
}
