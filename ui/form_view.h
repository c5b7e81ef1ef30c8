#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

#include "announcer.h"
#include "design_view.h"

// The window's TDesignView: it only displays. Texts go into the boxes and
// result fields, colours into their backgrounds, lines into the message
// window; a box's change rule is run by the core's WriteField, not here.
// The state the pass reports for each field is told to screen readers, in
// words, and the lines of each pass are said aloud by an announcer in the
// message window.
class TFormView : public TDesignView {
public:
    TFormView(const std::array<QLineEdit*, kInputBoxCount>& boxes,
              const std::array<QLabel*, kFieldCount - kInputBoxCount>& results,
              QPlainTextEdit* messages, TDecimalSeparator separator)
        : boxes_(boxes),
          results_(results),
          messages_(messages),
          announcer_(new TAnnouncer(messages)),
          separator_(separator) {}

    void ClearMessages() override;
    void AddMessage(std::string_view line) override;
    bool ShowsText(TField field, std::string_view text) const override;
    void ShowFieldText(TField field, const std::string& text) override;
    void SetFieldColor(TField field, TColor color) override;
    void SetFieldState(TField field, TFieldState state) override;
    TDecimalSeparator DecimalSeparator() const override { return separator_; }
    void SetDecimalSeparator(TDecimalSeparator separator) { separator_ = separator; }

private:
    QWidget* Control(TField field) const;
    QLineEdit* Box(TField field) const { return boxes_[static_cast<int>(field)]; }
    QLabel* Result(TField field) const { return results_[static_cast<int>(field) - kInputBoxCount]; }

    std::array<QLineEdit*, kInputBoxCount> boxes_;
    std::array<QLabel*, kFieldCount - kInputBoxCount> results_;
    QPlainTextEdit* messages_;
    TAnnouncer* announcer_;  // owned by the message window
    TDecimalSeparator separator_;
    std::array<TFieldState, kFieldCount> toldStates_{};       // as told to screen readers
    std::array<TFieldState, kFieldCount> toldBeforePass_{};  // as they were when the pass started
};
