#ifndef UI_PLATFORM_DISPLAY_OPENING_H
#define UI_PLATFORM_DISPLAY_OPENING_H

// Watches the application object open the display. Qt's messages meanwhile
// are held back; should the window system fail to start (Qt's fatal message,
// after which Qt would abort and dump core), one line saying which display
// could not be opened goes to standard error instead, and the process ends
// with status 1. Opened(), or the end of the watch, hands the held messages
// on to the message handler that was there before.
//
//   TDisplayOpening opening;
//   QApplication application(argc, argv);
//   opening.Opened();
class TDisplayOpening {
 public:
  TDisplayOpening();
  ~TDisplayOpening();
  TDisplayOpening(const TDisplayOpening&) = delete;
  TDisplayOpening& operator=(const TDisplayOpening&) = delete;

  void Opened();

 private:
  bool watching_ = true;
};

#endif  // UI_PLATFORM_DISPLAY_OPENING_H
