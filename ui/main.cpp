#include <QApplication>
#include <QTimer>

#include "application.h"
#include "design_state.h"
#include "number_text.h"
#include "startup.h"
#include "tform1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    application::SetTitle(app);
    ReadDecimalSeparatorFromLocale();

    TDesignState state;
    TForm1 Form1(state);
    StartUp(Form1);
    // The icon is no part of the first frame: it comes once the loop runs.
    QTimer::singleShot(0, &app, [&app] { application::SetIcon(app); });
    app.exec();
    return 0;
}
