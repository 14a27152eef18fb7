// SPDX-License-Identifier: MIT
#ifndef DESKTOP_DISPLAY_OPENING_H
#define DESKTOP_DISPLAY_OPENING_H

namespace desktop {

// Watches the application object open the display. Qt's messages meanwhile
// are held back; should the window system fail to start (Qt's fatal message,
// after which Qt would abort and dump core), one line saying which display
// could not be opened goes to standard error instead, and the process ends
// with status 1. Opened(), or the end of the watch, hands the held messages
// on to the message handler that was there before.
//
//   DisplayOpening opening("zolvex");
//   QApplication application(argc, argv);
//   opening.Opened();
class DisplayOpening {
 public:
  // `program` names the program in the message; it must outlive the watch.
  explicit DisplayOpening(const char* program);
  ~DisplayOpening();
  DisplayOpening(const DisplayOpening&) = delete;
  DisplayOpening& operator=(const DisplayOpening&) = delete;

  void Opened();

 private:
  bool watching_ = true;
};

}  // namespace desktop

#endif  // DESKTOP_DISPLAY_OPENING_H
