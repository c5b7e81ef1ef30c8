#include "standalone_view.h"

TStandaloneView::TStandaloneView() {
    for (int i = 0; i < kFieldCount; ++i) texts[i] = Facts(static_cast<TField>(i)).startText;
    for (int i = 0; i < kInputBoxCount; ++i) colors[i] = TColor::clInfoBk;
}

void TStandaloneView::ShowFieldText(TField field, const std::string& text) {
    texts[static_cast<int>(field)] = text;
    history.push_back(std::string(FieldName(field)) + '=' + text);
}

void TStandaloneView::ClearMessages() {
    messages.clear();
    history.emplace_back("clear");
}

void TStandaloneView::SetFieldColor(TField field, TColor color) {
    colors[static_cast<int>(field)] = color;
    history.push_back(std::string(FieldName(field)) + ':' + std::string(ColorName(color)));
}
