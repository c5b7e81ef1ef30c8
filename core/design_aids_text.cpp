/*
 * Puts a suggestion's figures and states into words by matching names against the field list,
 * changing nothing it is given.
 */
#include "design_aids_text.h"

#include "design_view.h"

std::string_view FigureColumnTitle(std::string_view figure) {
    for (int i = 0; i < kFieldCount; ++i)
        if (FieldName(static_cast<TField>(i)) == figure) return Facts(static_cast<TField>(i)).symbol;
    // This is the caller's own view, so its text must outlive the title.
    return figure;
}

std::string FigureCell(const TAidFigure& figure, TField box) {
    // Figures are matched to the box by name.
    if (figure.name != FieldName(box)) return figure.text;
    return figure.text + " " + std::string(figure.unit);
}

std::string SuggestionStatesText(const TSuggestion& suggestion, std::string_view separator) {
    if (suggestion.states.empty()) return "normal";
    std::string text;
    for (const auto& [field, state] : suggestion.states) {
        if (!text.empty()) text += separator;
        text.append(FieldName(field)).append(" ").append(StateName(state));
    }
    return text;
}
