#pragma once

// The names a user may call a field by: the control's name (u_in), the
// window's symbol (V_in) and plain words (supply). They are matched without
// regard to case, '-', '_' or blanks, so that --V_in, --vin and --v-in are
// one, on the command line and in the page's link alike.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields.h"

// Words besides the control's name and the symbol, for each field in order.
std::span<const std::string_view> AliasesOf(TField field);

// Every name of a field: the control's name, the symbol as a name
// ("Duty_cycle" for "Duty cycle"), then the aliases.
std::vector<std::string> NamesOf(TField field);

// The field with this name, among the input boxes or among all fields.
enum class TFieldKind { Boxes, All };
std::optional<TField> FieldCalled(std::string_view name, TFieldKind kind);

// The name nearest to `typed` among `candidates` when it is close enough to
// be a slip of the keyboard; empty otherwise.
std::string NearestName(std::string_view typed, std::span<const std::string> candidates);

// Why a name is no box's: the name, and the nearest box name or the list.
std::string NoBoxCalled(std::string_view name);

// Every name of the fields of a kind.
std::vector<std::string> AllNames(TFieldKind kind);

// The form names are compared in: lower case, no '-', '_' or blanks.
std::string NameKey(std::string_view name);
