#pragma once

#include <QApplication>
#include <exception>

// The application object: names the program and shows an error that escapes
// a rule of the window in an error box, after which the event loop goes on.
namespace application {

inline constexpr const char* kTitle = "MIC3201 Korvane";

// Sets the application title; call once after QApplication exists and
// before the first window is created, which tells the desktop the name.
void SetTitle(QApplication& app);

// Gives every window of the application the LED icon. The first frame does
// not need it: the program sets it right after its window shows.
void SetIcon(QApplication& app);

// SetTitle and SetIcon at once.
void Initialise(QApplication& app);

// The error box: caption the application title, the message with a full
// stop appended, an error icon and one OK button.
void ShowException(const std::exception& error);

// Runs one rule of the window; an error that escapes it is shown and the
// rest of the rule is skipped.
template <typename F>
void Dispatch(F&& rule) {
    try {
        rule();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

}  // namespace application
