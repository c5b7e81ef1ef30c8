#pragma once

#include "design_view.h"

class TForm1;

// The window's TDesignView: texts and colours go into the widgets; a changed
// box text runs the box's change rule through its textChanged signal.
class TFormView : public TDesignView {
public:
    explicit TFormView(TForm1& form) : form_(form) {}

    void ClearMessages() override;
    void AddMessage(std::string_view line) override;
    void SetFieldText(TField field, const std::string& text) override;
    void SetFieldColor(TField field, TColor color) override;

private:
    TForm1& form_;
};
