#include "text_writer.h"

#include <algorithm>

namespace {

// A field's text as shown, cut into the number and the unit after it: the
// results show their unit in the text, the boxes beside it.
struct TShown {
    std::string_view number;
    std::string_view unit;
};

TShown Shown(const TDesignRun& run, TField field) {
    std::string_view text = run.Text(field);
    const std::string_view unit = Facts(field).unit;
    if (!IsInputBox(field) && text.size() > unit.size() && text.ends_with(unit) &&
        text[text.size() - unit.size() - 1] == ' ')
        text.remove_suffix(unit.size() + 1);
    return {text, unit};
}

struct TWidths {
    std::size_t name = 0, meaning = 0, number = 0, unit = 0;
};

void WriteRow(TOutBuffer& out, const TDesignRun& run, TField field, const TWidths& w) {
    const TFieldFacts& facts = Facts(field);
    const TShown shown = Shown(run, field);
    out.Put("  ");
    out.Put(facts.name);
    out.PutPadding(facts.name, w.name + 2);
    out.Put(facts.meaning);
    out.PutPadding(facts.meaning, w.meaning + 2);
    out.PutPadding(shown.number, w.number);
    out.Put(shown.number);
    out.Put(' ');
    out.Put(shown.unit);
    out.PutPadding(shown.unit, w.unit + 2);
    out.Put(StateName(run.State(field)));
    out.Put('\n');
}

}  // namespace

void WriteTextReport(TOutBuffer& out, const TDesignRun& run) {
    TWidths w;
    for (int i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<TField>(i);
        const TShown shown = Shown(run, field);
        w.name = std::max(w.name, Columns(Facts(field).name));
        w.meaning = std::max(w.meaning, Columns(Facts(field).meaning));
        w.number = std::max(w.number, Columns(shown.number));
        w.unit = std::max(w.unit, Columns(shown.unit));
    }
    out.Put("Input boxes\n");
    for (int i = 0; i < kInputBoxCount; ++i) WriteRow(out, run, static_cast<TField>(i), w);
    out.Put("Results\n");
    for (int i = kInputBoxCount; i < kFieldCount; ++i) WriteRow(out, run, static_cast<TField>(i), w);
    out.Put("Messages\n");
    for (const std::string& line : run.Messages()) {
        out.Put("  ");
        out.Put(line);
        out.Put('\n');
    }
    out.EndRecord();
}
