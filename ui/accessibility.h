#pragma once

#include <QWidget>

#include "design_view.h"

// What a screen reader reads of a field besides what the window shows.
namespace accessibility {

// An input box is named by its quantity ("V_in, supply voltage, volts") and
// described by its tool tip. A result field keeps the text it shows, value
// and unit, as its name and is described by its symbol and its tool tip
// ("f_mic3201: switching frequency of MIC3201 ...").
void DescribeField(QWidget* control, TField field);

// The field's description with the state the checks reported, in words,
// after it ("...; out of range", "...; flagged"); the normal state adds nothing.
void ShowState(QWidget* control, TField field, TFieldState state);

}  // namespace accessibility
