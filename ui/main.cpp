#include <QApplication>
#include <QTimer>

#include "application.h"
#include "design_state.h"
#include "display_check.h"
#include "startup.h"
#include "tform1.h"

int main(int argc, char* argv[]) {
    display_check::BeginOpening(argv[0]);
    QApplication app(argc, argv);
    display_check::Opened();
    application::SetTitle(app);

    TDesignState state;
    TForm1 Form1(state);
    StartUp(Form1);
    // The icon is no part of the first frame: it comes once the loop runs.
    QTimer::singleShot(0, &app, [&app] { application::SetIcon(app); });
    app.exec();
    return 0;
}
