#pragma once

#include <QtTest>

#include "design_state.h"
#include "number_text.h"
#include "startup.h"
#include "tform1.h"

// A window after start-up over a design of its own, with the full stop as
// separator, shown and asked to become the active window.
struct TStartedWindow {
    TDesignState state;
    TForm1 form{state};

    TStartedWindow() {
        form.UseDecimalSeparator(TDecimalSeparator("."));
        StartUp(form);
        form.activateWindow();
    }

    bool WaitActive() { return QTest::qWaitForWindowActive(&form); }
};

// Types a text over a box's whole text, as a user who selects all first.
inline void TypeOver(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
}
