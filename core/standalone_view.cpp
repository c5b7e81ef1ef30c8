#include "standalone_view.h"

#include "box_rules.h"

TStandaloneView::TStandaloneView(TDesignState& state) : state_(state) {
    for (int i = 0; i < kFieldCount; ++i) texts[i] = DesignText(static_cast<TField>(i));
    for (int i = 0; i < kInputBoxCount; ++i) colors[i] = TColor::clInfoBk;
}

void TStandaloneView::SetFieldText(TField field, const std::string& text) {
    std::string& shown = texts[static_cast<int>(field)];
    if (shown == text) return;
    shown = text;
    history.push_back(std::string(FieldName(field)) + '=' + text);
    if (IsInputBox(field)) {
        ++changeRuleRuns;
        BoxChange(state_, *this, field, text);
    }
}

void TStandaloneView::ClearMessages() {
    messages.clear();
    history.emplace_back("clear");
}

void TStandaloneView::SetFieldColor(TField field, TColor color) {
    colors[static_cast<int>(field)] = color;
    history.push_back(std::string(FieldName(field)) + ':' + std::string(ColorName(color)));
}
