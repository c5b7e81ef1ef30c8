/*
 * Prints one design as an aligned table in two passes: the first measures every field to find the
 * common column widths, the second writes the rows with them. Both passes take a field's text from
 * Shown, so what is measured is what is printed. Boxes and results share one set of widths and
 * line up with each other.
 */
#include "text_writer.h"

#include <algorithm>

#include "recalculate.h"

namespace {

// A field's text as shown, cut into the number and the unit after it: the
// results show their unit in the text, the boxes beside it.
struct TShown {
    // Both are views: the text they point into must outlive this struct.
    std::string_view number;
    std::string_view unit;
};

TShown Shown(const TDesignRun& run, TField field) {
    std::string_view text = run.Text(field);
    if (!run.Computed(field)) return {"-", Facts(field).unit};
    const std::string_view unit = Facts(field).unit;
    // The unit is cut only when a blank stands before it, so 20.5 kHz becomes 20.5 and kHz. The
    // size test comes first because it keeps the index of that blank within the text.
    if (!IsInputBox(field) && text.size() > unit.size() && text.ends_with(unit) &&
        text[text.size() - unit.size() - 1] == ' ')
        text.remove_suffix(unit.size() + 1);
    return {text, unit};
}

struct TWidths {
    std::size_t name = 0, meaning = 0, number = 0, unit = 0;
};

// "typed 3, used 0.70 (above 2 V the diode drop becomes 0.7 V)"
void PutTypedAndUsed(TOutBuffer& out, const TDesignRun& run, TField box, std::string_view typed) {
    out.Put(": typed ");
    out.Put(typed);
    out.Put(", used ");
    out.Put(run.Text(box));
    if (const TClamp* clamp = run.Clamp(box)) {
        out.Put(" (");
        out.Put(clamp->why);
        // The clamp's target is no longer the box's value, so something after the clamp changed it
        // and its reason alone would mislead.
        if (run.Value(box) != clamp->to) out.Put(", then a check replaced that");
        out.Put(')');
    }
}

void WriteRow(TOutBuffer& out, const TDesignRun& run, TField field, const TWidths& w,
              const TBoxTexts& given) {
    const TFieldFacts& facts = Facts(field);
    const TShown shown = Shown(run, field);
    out.Put("  ");
    out.Put(facts.symbol);
    out.PutPadding(facts.symbol, w.name + 2);
    out.Put(facts.meaning);
    out.PutPadding(facts.meaning, w.meaning + 2);
    // Padding before the number aligns it to the right; the other columns are padded after their
    // text.
    out.PutPadding(shown.number, w.number);
    out.Put(shown.number);
    out.Put(' ');
    out.Put(shown.unit);
    out.PutPadding(shown.unit, w.unit + 2);
    const TFieldState state = run.State(field);
    out.Put(StateName(state));
    if (state == TFieldState::Stale) {
        out.Put(": ");
        out.Put(StaleProposalNote(run.Session().State(), run.Session().View().DecimalSeparator()));
    }
    // The box test comes first, so given is indexed only with a box, and the optional is known to
    // be filled before it is read.
    if (IsInputBox(field) && given[static_cast<int>(field)] && run.GivenAnotherValue(field))
        PutTypedAndUsed(out, run, field, *given[static_cast<int>(field)]);
    out.Put('\n');
}

}  // namespace

void WriteTextReport(TOutBuffer& out, const TDesignRun& run, const TBoxTexts& given) {
    TWidths w;
    for (int i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<TField>(i);
        const TShown shown = Shown(run, field);
        w.name = std::max(w.name, Columns(Facts(field).symbol));
        w.meaning = std::max(w.meaning, Columns(Facts(field).meaning));
        w.number = std::max(w.number, Columns(shown.number));
        w.unit = std::max(w.unit, Columns(shown.unit));
    }
    out.Put("Input boxes\n");
    // Relies on the boxes being the first kInputBoxCount values of TField, with the results after
    // them.
    for (int i = 0; i < kInputBoxCount; ++i) WriteRow(out, run, static_cast<TField>(i), w, given);
    out.Put("Results\n");
    for (int i = kInputBoxCount; i < kFieldCount; ++i) WriteRow(out, run, static_cast<TField>(i), w, given);
    out.Put("Messages\n");
    for (const std::string& line : run.Messages()) {
        out.Put("  ");
        out.Put(line);
        out.Put('\n');
    }
    out.EndRecord();
}
