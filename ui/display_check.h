#pragma once

// Opening the window system. Where no display can be opened (no DISPLAY or
// WAYLAND_DISPLAY, or one that answers nothing), Qt ends the program with an
// abort and a core dump; the calculator says so in one line on stderr and
// ends with exit status 1 instead.
//
//   display_check::BeginOpening(argv[0]);
//   QApplication app(argc, argv);
//   display_check::Opened();
namespace display_check {

// Holds Qt's messages back until Opened(); a fatal one among them means that
// the window system could not be reached: the process then writes
// "<program>: cannot open a display: <Qt's reason>" and exits with status 1.
void BeginOpening(const char* programPath);

// Puts the message handler back that was there before and hands it the
// messages held back, so that warnings of a successful start still show.
void Opened();

}  // namespace display_check
