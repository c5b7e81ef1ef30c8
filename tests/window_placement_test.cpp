// Where the window opens, and how it looks, on a screen smaller than itself:
// run at a scale factor of 2 on a 1920 x 1080 screen, which is 960 x 540
// window pixels, less than the window's height. The window is centred, but
// its frame never goes above or left of the screen's available area; it is
// as tall as that area and scrolls; and the circuit picture is drawn at the
// screen's own resolution. (e2e/window_placement.sh checks the same under a
// real window manager.)

#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QtTest>

#include "application.h"
#include "startup.h"
#include "window_fixture.h"

class WindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { application::Initialise(*qApp); }

    void startPlace_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        // A frame of 499 x 665: the client area and a 1-pixel border.
        QTest::newRow("fits: centred") << QRect(0, 0, 1280, 1024) << QPoint(390, 179);
        QTest::newRow("too tall: at the top, centred across") << QRect(0, 0, 960, 540) << QPoint(230, 0);
        QTest::newRow("too small: top-left corner") << QRect(0, 0, 400, 300) << QPoint(0, 0);
        QTest::newRow("panels above and left") << QRect(64, 32, 896, 508) << QPoint(262, 32);
        QTest::newRow("second screen") << QRect(1920, 0, 960, 540) << QPoint(2150, 0);
    }
    void startPlace() {
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(StartPlace(QRect(-1, -1, 499, 665), available), expected);
    }

    // Too tall for the screen: the window is as tall as the available area,
    // frame included, its top at the top, and its unchanged 497 x 663
    // content scrolls.
    void opensInsideTheScreenAndScrolls() {
        TStartedWindow window;
        QVERIFY(window.WaitActive());
        const QScreen* screen = window.form.screen();
        QCOMPARE(screen->devicePixelRatio(), 2.0);
        const QRect available = screen->availableGeometry();
        const QRect frame = window.form.frameGeometry();
        QVERIFY2(frame.height() > window.form.height(), "the window has a frame");
        QCOMPARE(frame.top(), available.top());
        QCOMPARE(frame.bottom(), available.bottom());
        QVERIFY(qAbs(frame.center().x() - available.center().x()) <= 1);
        auto* area = window.form.findChild<QScrollArea*>();
        QVERIFY(area);
        QCOMPARE(area->widget()->size(), QSize(497, 663));
        QCOMPARE(window.form.findChild<QWidget*>("Image1")->parentWidget(), area->widget());
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
    }

    // Every stop of the Tab round is scrolled into view when it gets the focus.
    void tabScrollsEachControlIntoView() {
        TStartedWindow window;
        QVERIFY(window.WaitActive());
        const QStringList round{"i_led", "r_sense", "u_in", "Lin", "EndeButton", "u_led"};
        for (const QString& name : round) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QCOMPARE(focused->objectName(), name);
            const QRect shown(focused->mapTo(&window.form, QPoint(0, 0)), focused->size());
            QVERIFY2(window.form.rect().contains(shown), qPrintable(name + " is out of view"));
        }
    }

    // The picture as the window draws it equals the picture drawn straight
    // at twice the resolution: not a small picture scaled up.
    void pictureSharpAtTwiceTheScale() {
        TStartedWindow window;
        QWidget* image = window.form.findChild<QWidget*>("Image1");
        const QImage shown = image->grab(QRect(0, 0, 431, 395)).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(862, 790));

        QImage drawn(shown.size(), QImage::Format_RGB32);
        drawn.setDevicePixelRatio(2);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        QSvgRenderer(QStringLiteral(MIC_ASSETS_DIR "/circuit.svg")).render(&painter, QRectF(0, 0, 431, 395));
        painter.end();

        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor a = shown.pixelColor(x, y), b = drawn.pixelColor(x, y);
                if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 24)
                    ++differing;
            }
        QCOMPARE(differing, 0);
    }
};

QTEST_MAIN(WindowPlacement)
#include "window_placement_test.moc"
