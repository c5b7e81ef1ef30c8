// The same designs through mic3201calc-cli and through the window, typed
// into the same boxes in the same order: every text, state and message line,
// and the error box, must be the same. The command line tells in words what
// the window's one colour stands for (fuchsia: replaced or flagged) and what
// it hides (a box given another value on leaving it, a result a failed pass
// did not reach).
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>
#include <memory>

#include "application.h"
#include "cli_process.h"
#include "colors.h"
#include "fields.h"
#include "support/error_box_closer.h"
#include "window_fixture.h"

namespace {

// The window's tab order from the start-up focus; u_f is reached by a click.
const TField kTabOrder[] = {TField::u_led, TField::i_led, TField::r_sense,
                            TField::u_in,  TField::Lin,   TField::u_f};

QString Name(TField field) { return QString::fromUtf8(FieldName(field).data(), FieldName(field).size()); }

// The command line's states a field of this colour may have.
QStringList StatesOfColour(const QWidget* widget) {
    const QColor colour = colors::Background(widget);
    if (colour == colors::clRed()) return {QStringLiteral("out of range")};
    if (colour == colors::clFuchsia()) return {QStringLiteral("replaced"), QStringLiteral("flagged")};
    return {QStringLiteral("normal")};
}

// Typed as a user types, key by key. A minus typed first would empty the
// box (a lone sign is no number), so the user types the digits and then
// puts the sign in front of them.
void TypeSigned(QLineEdit* box, const QString& text) {
    if (!text.startsWith('-')) return TypeOver(box, text);
    TypeOver(box, text.mid(1));
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, QStringLiteral("-"));
}

}  // namespace

class CliAgainstWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { application::Initialise(*qApp); }

    // The designs in tests/cli/designs.json, which the web page is compared
    // on as well: a name and the boxes given, in the order given.
    void sameDesign_data() {
        QTest::addColumn<QStringList>("args");  // --box text pairs
        QFile file(QStringLiteral(MIC_DESIGNS_FILE));
        QVERIFY2(file.open(QIODevice::ReadOnly), MIC_DESIGNS_FILE);
        const QJsonArray designs = QJsonDocument::fromJson(file.readAll()).array();
        QVERIFY(!designs.isEmpty());
        for (const QJsonValue& design : designs) {
            QStringList args;
            for (const QJsonValue& box : design[QStringLiteral("boxes")].toArray())
                args << "--" + box[0].toString() << box[1].toString();
            QTest::newRow(design[QStringLiteral("name")].toString().toUtf8().constData()) << args;
        }
    }

    void sameDesign() {
        QFETCH(QStringList, args);

        const TCliRun cli(args + QStringList{"--format", "json"});
        const QJsonObject design = cli.Json();
        QVERIFY2(!design.isEmpty(), cli.err.constData());

        TStartedWindow window;
        QVERIFY(window.WaitActive());
        TForm1& form = window.form;
        TErrorBoxCloser errorBoxes;
        QLineEdit* last = nullptr;
        for (const TField field : kTabOrder) {
            const qsizetype at = args.indexOf("--" + Name(field));
            if (at < 0) continue;
            QLineEdit* box = form.box(field);
            QTest::mouseClick(box, Qt::LeftButton);  // leaves the box before: its exit rule runs
            // After an error box the user is back in the window.
            if (!form.isActiveWindow()) {
                form.activateWindow();
                QVERIFY(window.WaitActive());
            }
            QCOMPARE(QApplication::focusWidget(), box);
            TypeSigned(box, args[at + 1]);
            last = box;
        }
        if (last) {
            QTest::keyClick(last, Qt::Key_Tab);
        } else {
            QTest::keyClick(form.u_led, Qt::Key_Return);
        }

        const QJsonObject fields = design["fields"].toObject();
        for (int i = 0; i < kFieldCount; ++i) {
            const auto field = static_cast<TField>(i);
            const QWidget* widget = IsInputBox(field) ? static_cast<QWidget*>(form.box(field))
                                                      : form.output(field);
            const QString shown = IsInputBox(field) ? form.box(field)->text() : form.output(field)->text();
            const QJsonObject cliField = fields[Name(field)].toObject();
            const QString state = cliField["state"].toString();
            if (state == "not computed" && !IsInputBox(field)) {
                QVERIFY(!errorBoxes.seen.isEmpty());
                QVERIFY(cliField["text"].isNull());  // the window shows a stale text
                continue;
            }
            QCOMPARE(cliField["text"].toString(), shown);
            if (state == "not computed") {
                QVERIFY(!errorBoxes.seen.isEmpty());
            } else if (state == "stale") {
                // The window shows the proposal from V_in as typed in its usual colour.
                QCOMPARE(Name(field), QString("L_calc"));
                QVERIFY(StatesOfColour(widget).contains("normal"));
            } else if (state == "replaced" && StatesOfColour(widget) == QStringList{"normal"}) {
                // Given another value on leaving, or by an earlier pass.
                QVERIFY2(IsInputBox(field) && cliField["typed"].toString().toDouble() != cliField["value"].toDouble(),
                         qPrintable(Name(field)));
            } else {
                QVERIFY2(StatesOfColour(widget).contains(state), qPrintable(Name(field) + ": " + state));
            }
        }
        QStringList memo = form.Memo1->toPlainText().split('\n');
        if (memo == QStringList{QString()}) memo.clear();  // a pass that failed before its first line
        // The rows leave out the prompt line that ends every pass.
        if (!memo.isEmpty() && memo.last().startsWith("Enter your design parameters")) memo.removeLast();
        QStringList cliLines;
        for (const QJsonValue line : design["messages"].toArray()) cliLines << line.toString();
        QCOMPARE(cliLines, memo);

        if (errorBoxes.seen.isEmpty()) {
            QVERIFY(design["error"].isNull());
            QCOMPARE(cli.exitCode, 0);
        } else {
            // The window's text without its full stop, then an English gloss.
            QString text = errorBoxes.seen.first().text;
            if (text.endsWith('.')) text.chop(1);
            QVERIFY2(design["error"].toString().startsWith(text + " (") && design["error"].toString().endsWith(")"),
                     qPrintable(design["error"].toString()));
            QCOMPARE(cli.exitCode, 1);
            QCOMPARE(cli.err, "mic3201calc-cli: arithmetic error in the pass: " + design["error"].toString().toUtf8() + "\n");
        }
    }
};

QTEST_MAIN(CliAgainstWindow)
#include "cli_window_test.moc"
