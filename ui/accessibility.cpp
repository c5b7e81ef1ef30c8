/*
 * Builds the texts a screen reader gets from a control's tool tip and its field's symbol, so the
 * tool tip must be set before either function runs.
 */
#include "accessibility.h"

#include "control_text.h"

namespace accessibility {

namespace {

using control_text::FromUtf8;

QString PlainDescription(const QWidget* control, TField field) {
    if (IsInputBox(field)) return control->toolTip();
    return FromUtf8(Facts(field).symbol) + QStringLiteral(": ") + control->toolTip();
}

}  // namespace

void DescribeField(QWidget* control, TField field) {
    if (IsInputBox(field)) control->setAccessibleName(QString::fromStdString(SpokenName(field)));
    ShowState(control, field, TFieldState::Normal);
}

void ShowState(QWidget* control, TField field, TFieldState state) {
    // Rebuilt from the tool tip on every call, so a new state replaces the old one instead of
    // piling up after it.
    QString description = PlainDescription(control, field);
    if (state != TFieldState::Normal) description += QStringLiteral("; ") + FromUtf8(StateName(state));
    control->setAccessibleDescription(description);
}

}  // namespace accessibility
