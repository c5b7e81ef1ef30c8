#pragma once

#include <QApplication>
#include <exception>

// The application object: names the program and shows an error that escapes
// a rule of the window in an error box, after which the event loop goes on.
namespace application {

inline constexpr const char* kTitle = "MIC3201 Korvane";

// Sets the application title and icon; call once after QApplication exists.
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
