#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "design_state.h"
#include "design_view.h"

// A view without a window that behaves as the window does: it holds the
// sixteen texts, the colours set so far and the message lines, and a changed
// text of an input box runs that box's change rule at once.
class TStandaloneView : public TDesignView {
public:
    explicit TStandaloneView(TDesignState& state);

    void ClearMessages() override;
    void AddMessage(std::string_view line) override { messages.emplace_back(line); }
    void SetFieldText(TField field, const std::string& text) override;
    void SetFieldColor(TField field, TColor color) override;

    // What the user does: replace a box's whole text (change rule runs).
    void Type(TField box, const std::string& text) { SetFieldText(box, text); }

    const std::string& Text(TField field) const { return texts[static_cast<int>(field)]; }
    // Colour last set; nothing while a field keeps its colour from the window's design.
    std::optional<TColor> Color(TField field) const { return colors[static_cast<int>(field)]; }

    std::array<std::string, kFieldCount> texts;
    std::array<std::optional<TColor>, kFieldCount> colors;
    std::vector<std::string> messages;
    int changeRuleRuns = 0;
    // Every change in order: "u_in=12.35" for a changed text, "u_in:clRed"
    // for a colour, "clear" when the messages are cleared (a pass starts).
    std::vector<std::string> history;

private:
    TDesignState& state_;
};
