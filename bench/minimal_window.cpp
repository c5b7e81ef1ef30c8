// The floor for the start-up benchmark: one window of the calculator's size
// holding one label, nothing else.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    window.setFixedSize(497, 663);
    QLabel label(QStringLiteral("Message window:"), &window);
    label.move(16, 520);
    window.show();
    return app.exec();
}
