// The decimal separator from the user's regional settings: which locale
// settings give which separator, and the window under a comma locale,
// including a change of the settings while it runs.
#include <QProcess>
#include <QtTest>

#include "design_state.h"
#include "number_text.h"
#include "startup.h"
#include "system_locale.h"
#include "tform1.h"

class SystemLocale : public QObject {
    Q_OBJECT

private slots:
    // Each row runs a fresh process with only the given locale settings.
    void separatorOfTheEnvironment_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("separator");
        QTest::newRow("German") << QStringList{"LC_ALL=de_DE.UTF-8"} << ",";
        QTest::newRow("German without codeset") << QStringList{"LC_ALL=de_DE"} << ",";
        QTest::newRow("C.UTF-8") << QStringList{"LC_ALL=C.UTF-8"} << ".";
        QTest::newRow("C") << QStringList{"LC_ALL=C"} << ".";
        QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << ".";
        QTest::newRow("US English") << QStringList{"LC_ALL=en_US.UTF-8"} << ".";
        QTest::newRow("Swiss German") << QStringList{"LC_ALL=de_CH.UTF-8"} << ".";
        QTest::newRow("French, needing no generated glibc locale") << QStringList{"LC_ALL=fr_FR.UTF-8"} << ",";
        QTest::newRow("Arabic, a two-byte separator") << QStringList{"LC_ALL=ar_EG.UTF-8"} << "\u066B";
        QTest::newRow("nothing set") << QStringList{} << ".";
        QTest::newRow("a locale of no language") << QStringList{"LC_ALL=xx_YY.UTF-8"} << ".";
        QTest::newRow("LANG alone") << QStringList{"LANG=de_DE.UTF-8"} << ",";
        QTest::newRow("LC_NUMERIC over LANG")
            << QStringList{"LANG=en_US.UTF-8", "LC_NUMERIC=de_DE.UTF-8"} << ",";
        QTest::newRow("LC_NUMERIC C over LANG")
            << QStringList{"LANG=de_DE.UTF-8", "LC_NUMERIC=C.UTF-8"} << ".";
        QTest::newRow("LC_ALL over LC_NUMERIC")
            << QStringList{"LC_ALL=C.UTF-8", "LC_NUMERIC=de_DE.UTF-8"} << ".";
        QTest::newRow("LC_ALL German over LC_NUMERIC")
            << QStringList{"LC_ALL=de_DE.UTF-8", "LC_NUMERIC=C"} << ",";
        QTest::newRow("another category does not count")
            << QStringList{"LANG=C.UTF-8", "LC_MONETARY=de_DE.UTF-8", "LC_TIME=de_DE.UTF-8"} << ".";
    }

    void separatorOfTheEnvironment() {
        QFETCH(QStringList, settings);
        QFETCH(QString, separator);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : environment.keys())
            if (name.startsWith("LC_") || name == "LANG" || name == "LANGUAGE") environment.remove(name);
        for (const QString& setting : settings)
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(PRINT_SEPARATOR, {});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), separator);
    }

    // main() runs this process under a German locale.
    void windowUnderACommaLocale() {
        TDesignState state;
        TForm1 form(state);
        QCOMPARE(QString::fromStdString(std::string(form.view().DecimalSeparator().Text())), QString(","));
        StartUp(form);
        const QStringList shown = {form.u_in->text(), form.u_led->text(), form.i_led->text(),
                                   form.u_f->text(),  form.Lin->text(),   form.r_sense->text()};
        QCOMPARE(shown, QStringList({"12,00", "6,80", "0,700", "0,60", "47,0", "0,280"}));
        QCOMPARE(state.R_sense, 0.28);
        QTest::keyClick(form.u_led, Qt::Key_Return);
        QCOMPARE(form.r_sense_calc->text(), QString("0,282 Ohm"));
        form.u_led->selectAll();
        QTest::keyClicks(form.u_led, "0.");  // the full stop is no separator here
        QCOMPARE(form.u_led->text(), QString());
    }

    // A change of the user's settings reaches the application as a locale
    // event; the window then reads the separator again. The full stop set
    // here stands for the settings before the change.
    void localeEventReadsTheSeparatorAgain() {
        TDesignState state;
        TForm1 form(state);
        form.UseDecimalSeparator(TDecimalSeparator("."));
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(qApp, &change);
        QCOMPARE(QString::fromStdString(std::string(form.view().DecimalSeparator().Text())), QString(","));
    }
};

int main(int argc, char* argv[]) {
    // Qt's system locale reads the environment once, when it is first asked:
    // set the comma locale before anything can ask.
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication app(argc, argv);
    SystemLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "system_locale_test.moc"
