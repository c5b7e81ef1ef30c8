#pragma once

// The calculator's one window. TForm1 holds the controls laid out on the
// circuit picture and the rules of the six input boxes; the arithmetic and the
// rules themselves live in core/. One edit flows one way:
//
//   user edits a box -> QLineEdit::textEdited -> u_inChange -> BoxChange (core)
//   focus leaves it  -> u_inExit -> BoxExit (core) -> Recalculate (core)
//   Enter            -> u_inKeyPress -> BoxKeyPress (core) -> Recalculate
//
// The core writes every field through WriteField, which shows the text in
// TFormView (the window's TDesignView, texts and colours only) and runs a
// box's change rule itself; a program write never comes back through Qt.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <memory>

#include "design_state.h"
#include "design_view.h"

class TFormView;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(TDesignState& state, QWidget* parent = nullptr);
    ~TForm1() override;

    // Input boxes.
    QLineEdit* u_in = nullptr;
    QLineEdit* u_led = nullptr;
    QLineEdit* u_f = nullptr;
    QLineEdit* i_led = nullptr;
    QLineEdit* r_sense = nullptr;
    QLineEdit* Lin = nullptr;
    // Output fields.
    QLabel* r_sense_calc = nullptr;
    QLabel* L_calc = nullptr;
    QLabel* f_mic3201 = nullptr;
    QLabel* t_pwm = nullptr;
    QLabel* i_led_pp = nullptr;
    QLabel* i_sense_peak = nullptr;
    QLabel* i_led_real = nullptr;
    QLabel* PWM_duty = nullptr;
    QLabel* T_a = nullptr;
    QLabel* T_b = nullptr;
    // Message window and End button.
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* EndeButton = nullptr;

    TDesignView& view();
    // The separator of the boxes' and fields' number texts from now on; the
    // window takes the system locale's when it is built and when it changes.
    void UseDecimalSeparator(TDecimalSeparator separator);
    QLineEdit* box(TField field) const { return boxes_[static_cast<int>(field)]; }
    TField field(const QLineEdit* box) const;  // box must be one of the six
    QLabel* output(TField field) const { return outputs_[static_cast<int>(field) - kInputBoxCount]; }

    // Change rules.
    void u_inChange(QObject* Sender);
    void u_ledChange(QObject* Sender);
    void u_fChange(QObject* Sender);
    void i_ledChange(QObject* Sender);
    void r_senseChange(QObject* Sender);
    void LinChange(QObject* Sender);
    // Exit rules.
    void u_inExit(QObject* Sender);
    void u_ledExit(QObject* Sender);
    void u_fExit(QObject* Sender);
    void i_ledExit(QObject* Sender);
    void r_senseExit(QObject* Sender);
    void LinExit(QObject* Sender);
    // Key rules.
    void u_inKeyPress(QObject* Sender, char& Key);
    void u_ledKeyPress(QObject* Sender, char& Key);
    void u_fKeyPress(QObject* Sender, char& Key);
    void i_ledKeyPress(QObject* Sender, char& Key);
    void r_senseKeyPress(QObject* Sender, char& Key);
    void LinKeyPress(QObject* Sender, char& Key);

    void EndeButtonClick(QObject* Sender);

    // Start-up: the six defaults written into the boxes.
    void WriteStartValues();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Builds every control of the window with its design text (tform1_layout.cpp).
    void CreateControls();
    void BindRules();

    TDesignState& state_;
    std::unique_ptr<TFormView> view_;
    std::array<QLineEdit*, kInputBoxCount> boxes_{};
    std::array<QLabel*, kFieldCount - kInputBoxCount> outputs_{};
    bool closing_ = false;
};
