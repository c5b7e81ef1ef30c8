#include "application.h"

#include <QIcon>
#include <QMessageBox>

#include "fp_error.h"

namespace application {

void Initialise(QApplication& app) {
    app.setApplicationName(kTitle);
    app.setDesktopFileName(QStringLiteral(MIC_APP_ID));  // the menu entry and its icon
    app.setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
}

void ShowException(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kTitle),
                    QString::fromStdString(ErrorBoxText(error.what())), QMessageBox::Ok);
    box.exec();
}

}  // namespace application
