/*
 * Finds the field a user means by a typed name and, where none matches, proposes the nearest one.
 * Both sides of a comparison go through NameKey first, so case, '-', '_' and blanks are gone
 * before they meet. NamesOf joins the control's name and symbol from the field table with the
 * alias row here, and FieldCalled and AllNames walk its lists in field order. NoBoxCalled builds
 * its message from the quoted name and what NearestName picks out of AllNames.
 */
#include "field_names.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "quoted_argument.h"

namespace {

using namespace std::string_view_literals;

// Plain words, in the order of the fields. Each must be new in its key form.
const std::array<std::vector<std::string_view>, kFieldCount> kAliases{{
    {"supply"sv, "supply-voltage"sv, "input-voltage"sv},                 // u_in
    {"led-voltage"sv, "vled"sv, "led-string"sv},                          // u_led
    {"diode"sv, "diode-drop"sv, "vf"sv},                                  // u_f
    {"current"sv, "led-current"sv},                                       // i_led
    {"sense-resistor"sv, "rs"sv, "resistor"sv},                           // r_sense
    {"inductance"sv, "inductor"sv},                                       // Lin
    {"calculated-sense-resistor"sv},                                      // r_sense_calc
    {"proposed-inductance"sv},                                            // L_calc
    {"frequency"sv, "f"sv, "switching-frequency"sv},                      // f_mic3201
    {"period"sv, "cycle-time"sv},                                         // t_pwm
    {"ripple"sv, "ripple-current"sv},                                     // i_led_pp
    {"peak-current"sv, "peak"sv},                                         // i_sense_peak
    {"actual-current"sv, "actual"sv},                                     // i_led_real
    {"duty"sv},                                                           // PWM_duty
    {"rise-time"sv},                                                      // T_a
    {"fall-time"sv},                                                      // T_b
}};

// Levenshtein distance in a single row: before pass i, row[j] holds the edits that turn the first
// i - 1 characters of a into the first j of b. If one text is empty, the result is the other's
// length.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before the overwrite, as the next column needs it as its diagonal.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The boxes come first in TField, so a count is enough to bound a search: 6 stops it after Lin.
int FieldCount(TFieldKind kind) { return kind == TFieldKind::Boxes ? kInputBoxCount : kFieldCount; }

}  // namespace

// Lowers ASCII letters without regard to the locale; other bytes pass unchanged. A name made of
// separators alone, such as "--", gives an empty key.
std::string NameKey(std::string_view name) {
    std::string key;
    for (const char c : name) {
        if (c == '-' || c == '_' || c == ' ') continue;
        key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

std::span<const std::string_view> AliasesOf(TField field) {
    return kAliases[static_cast<int>(field)];
}

std::vector<std::string> NamesOf(TField field) {
    const TFieldFacts& facts = Facts(field);
    std::vector<std::string> names{std::string(facts.name)};
    std::string symbol(facts.symbol);
    std::replace(symbol.begin(), symbol.end(), ' ', '_');
    // Compared as written, not by key: f_mic3201 is listed once, while u_f and U_f both stay.
    if (symbol != facts.name) names.push_back(symbol);
    for (const std::string_view alias : AliasesOf(field)) names.emplace_back(alias);
    return names;
}

std::optional<TField> FieldCalled(std::string_view name, TFieldKind kind) {
    const std::string key = NameKey(name);
    if (key.empty()) return std::nullopt;
    // The first match in field order wins, so a key shared by two fields would reach the earlier
    // one.
    for (int i = 0; i < FieldCount(kind); ++i)
        for (const std::string& known : NamesOf(static_cast<TField>(i)))
            if (NameKey(known) == key) return static_cast<TField>(i);
    return std::nullopt;
}

std::vector<std::string> AllNames(TFieldKind kind) {
    std::vector<std::string> names;
    for (int i = 0; i < FieldCount(kind); ++i)
        for (std::string& name : NamesOf(static_cast<TField>(i))) names.push_back(std::move(name));
    return names;
}

std::string NearestName(std::string_view typed, std::span<const std::string> candidates) {
    const std::string key = NameKey(typed);
    std::string best;
    std::pair<std::size_t, std::size_t> bestDistance;  // counted, then as edited
    for (const std::string& candidate : candidates) {
        const std::string candidateKey = NameKey(candidate);
        const std::size_t edits = EditDistance(key, candidateKey);
        std::size_t distance = edits;
        // A name cut short or run on: "inductanc", "supplyvoltag".
        if (candidateKey.size() >= 4 && key.size() >= 4 &&
            (candidateKey.starts_with(key) || key.starts_with(candidateKey)))
            distance = std::min<std::size_t>(distance, 1);
        // Some of the name must stay: "x" is no slip for "L".
        if (distance >= std::min(key.size(), candidateKey.size())) continue;
        // Equal distances are settled by the true edits, and a full tie keeps the earlier
        // candidate. For "indu", inductor (1, 4) beats inductance (1, 6).
        if (best.empty() || std::pair(distance, edits) < bestDistance)
            best = candidate, bestDistance = {distance, edits};
    }
    // One edit for every three characters of the key, and at least one: 8 characters allow 2
    // edits, 5 allow 1.
    const std::size_t allowed = std::max<std::size_t>(1, key.size() / 3);
    return !best.empty() && bestDistance.first <= allowed ? best : std::string();
}

std::string NoBoxCalled(std::string_view name) {
    // Result names are no candidates here: "r_sense_calc" begins with the key of r_sense and so
    // brings up that box.
    const std::string nearest = NearestName(name, AllNames(TFieldKind::Boxes));
    return QuotedArgument(name) + " is no input box" +
           (nearest.empty() ? " (u_in, u_led, i_led, u_f, Lin, r_sense or their symbols)"
                            : "; did you mean " + nearest + "?");
}
