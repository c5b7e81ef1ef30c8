/*
 * Sets the application's name and icon and shows an escaped exception in a modal box.
 */
#include "application.h"

#include <QIcon>
#include <QMessageBox>

#include "fp_error.h"
#include "picture_files.h"

namespace application {

void SetTitle(QApplication& app) {
    app.setApplicationName(kTitle);
    app.setDesktopFileName(QStringLiteral(MIC_APP_ID));  // the menu entry and its icon
}

void SetIcon(QApplication& app) {
    app.setWindowIcon(picture_files::ReadIcon(QStringLiteral(":/icon.pixmaps")));
}

void Initialise(QApplication& app) {
    SetTitle(app);
    SetIcon(app);
}

void ShowException(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kTitle),
                    QString::fromStdString(ErrorBoxText(error.what())), QMessageBox::Ok);
    // Runs a nested event loop until the box is closed, so Dispatch returns only after the user
    // has answered.
    box.exec();
}

}  // namespace application
