/*
 * Gives colours and field states their names, and sets a field's colour together with the state it
 * stands for, so that the two cannot drift apart.
 */
#include "design_view.h"

#include <array>

namespace {
// Indexed by the enumerator's value: the names must stand in the order of TColor, and a new colour
// needs its name at the same place.
constexpr std::array<std::string_view, 7> kColorNames{
    "clInfoBk", "clFuchsia", "clRed", "clYellow", "clLime", "clAqua", "clBlue"};
constexpr std::array<std::string_view, 6> kStateNames{"normal", "out of range", "replaced",
                                                     "flagged", "not computed", "stale"};
}  // namespace

std::string_view ColorName(TColor color) { return kColorNames[static_cast<int>(color)]; }

std::string_view StateName(TFieldState state) { return kStateNames[static_cast<int>(state)]; }

void Mark(TDesignView& view, TField field, TColor color) {
    view.SetFieldColor(field, color);
    view.SetFieldState(field, color == TColor::clRed       ? TFieldState::OutOfRange
                              : color == TColor::clFuchsia ? TFieldState::Flagged
                                                           : TFieldState::Normal);
}

void MarkReplaced(TDesignView& view, TField field) {
    view.SetFieldColor(field, TColor::clFuchsia);
    view.SetFieldState(field, TFieldState::Replaced);
}
