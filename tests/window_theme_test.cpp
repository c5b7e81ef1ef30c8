// The window under a dark desktop theme: its colours were drawn for the
// usual light scheme, so it keeps that scheme. It looks exactly as under the
// light palette, and every text keeps its contrast with what lies behind it.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>

#include "application.h"
#include "tform1.h"

namespace {

// Light text on dark grey, as a dark desktop theme gives it.
QPalette DarkDesktop() {
    QPalette dark(QColor(224, 224, 224), QColor(53, 53, 53), QColor(80, 80, 80), QColor(25, 25, 25),
                  QColor(40, 40, 40), QColor(224, 224, 224), QColor(255, 255, 255), QColor(35, 35, 35),
                  QColor(49, 49, 49));
    dark.setColor(QPalette::ToolTipBase, QColor(35, 35, 35));
    dark.setColor(QPalette::ToolTipText, QColor(224, 224, 224));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return dark;
}

// Relative luminance and contrast ratio as the usual accessibility
// guidelines define them; 4.5:1 is their least for normal text.
double Luminance(const QColor& c) {
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb MostCommon(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })->first;
}

bool ShowsText(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QPushButton*>(w);
}

void HideText(QWidget* w) {
    QPalette palette = w->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, Qt::transparent);
    w->setPalette(palette);
}

}  // namespace

class WindowTheme : public QObject {
    Q_OBJECT

private:
    QPalette desktop_;

private slots:
    void initTestCase() {
        application::Initialise(*qApp);
        desktop_ = QApplication::palette();
    }
    void cleanup() { QApplication::setPalette(desktop_); }

    // Built under a dark palette, or switched to one while it runs, the
    // window is the very picture it is under the light one.
    void sameLookWhateverTheDesktopTheme() {
        TDesignState lightState;
        TForm1 light(lightState);
        light.grab();  // the first drawing of the picture in a process differs by a shade
        const QImage usual = light.grab().toImage();

        QApplication::setPalette(DarkDesktop());
        QCOMPARE(light.grab().toImage(), usual);
        TDesignState darkState;
        TForm1 dark(darkState);
        QCOMPARE(dark.grab().toImage(), usual);
    }

    // Every text but the maker's red web address (drawn red on grey by
    // design): its colour against the colour most of its area shows without
    // the text, under a dark desktop palette.
    void textContrast_data() {
        QTest::addColumn<QString>("name");
        TDesignState state;
        TForm1 form(state);
        for (const QWidget* w : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (ShowsText(w) && w->objectName() != QLatin1String("Label42"))
                QTest::newRow(qPrintable(w->objectName())) << w->objectName();
    }
    void textContrast() {
        QFETCH(QString, name);
        QApplication::setPalette(DarkDesktop());
        TDesignState state;
        TForm1 form(state);
        QWidget* control = form.findChild<QWidget*>(name);
        const QRect area = control->geometry();
        const QImage shown = form.grab(area).toImage();
        HideText(control);
        const QImage behind = form.grab(area).toImage();

        const QColor background = QColor::fromRgb(MostCommon(behind));
        double ratio = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != behind.pixel(x, y))
                    ratio = std::max(ratio, Contrast(shown.pixelColor(x, y), background));
        qInfo("%s: %.2f:1 on %s", qPrintable(name), ratio, qPrintable(background.name()));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(ratio, 0, 'f', 2)));
    }
};

QTEST_MAIN(WindowTheme)
#include "window_theme_test.moc"
