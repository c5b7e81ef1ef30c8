/*
 * Turns the argument list into one TCliOptions, or throws TUsageError at the first mistake it
 * meets. ParseArguments walks the arguments once: it looks a name up as an option, then as a box,
 * takes the value, and uses small readers that each judge a single text. Rules that tie options to
 * one another wait for CheckTogether after the loop, since options may come in any order. The map
 * of given texts links the two stages, so that a late complaint can still quote what was typed.
 */
#include "cli_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <string_view>

#include "box_value.h"
#include "field_names.h"
#include "option_table.h"
#include "plain_number.h"
#include "quoted_argument.h"

namespace {

// Both limits are allowed values. ReadSize's message spells them out as 200 to 8000, so that text
// has to change with them.
constexpr int kMinChartSide = 200, kMaxChartSide = 8000;

std::string Quoted(std::string_view text) { return QuotedArgument(text); }  // one line, short

// An option's name as a message shows it: as typed when it is short and
// plain, else quoted and cut as any argument (a box's name may carry any
// number of '_', '-' and blanks).
std::string Shown(std::string_view option) {
    // A byte beyond ASCII fails this test whether char is signed (negative, so below ' ') or
    // unsigned (above 0x7F), so a name with a µ in it is quoted.
    const bool plain = option.size() <= 40 && std::all_of(option.begin(), option.end(), [](char c) {
                           return c > ' ' && c < 0x7F;
                       });
    return plain ? std::string(option) : Quoted(option);
}

[[noreturn]] void Fail(std::string_view option, std::string_view text, std::string_view why) {
    throw TUsageError(Shown(option) + " " + Quoted(text) + ": " + std::string(why));
}

TFormat ReadFormat(std::string_view text) {
    if (text == "text") return TFormat::Text;
    if (text == "json") return TFormat::Json;
    if (text == "csv") return TFormat::Csv;
    Fail("--format", text, "expected text, json or csv");
}

// Only text is folded to lower case, so the ending must be passed in lower case: "PLOT.SVG" ends
// in ".svg", but an ending of ".SVG" would match nothing.
bool EndsWithNoCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    text.remove_prefix(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != ending[i]) return false;
    return true;
}

std::vector<TField> ReadPlot(std::string_view text) {
    std::vector<TField> fields;
    std::set<std::string_view> units;
    // The <= makes an empty name after a last comma count: for "a," the second round starts at 2,
    // the size, and looks up "" instead of dropping it. The last round sets start to size + 1,
    // which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view name = text.substr(start, end - start);
        const std::optional<TField> field = FieldCalled(name, TFieldKind::All);
        if (!field) {
            const std::string nearest = NearestName(name, AllNames(TFieldKind::All));
            Fail("--plot", text, Quoted(name) + " is no field of the window" +
                                     (nearest.empty() ? "" : "; did you mean " + nearest + "?"));
        }
        fields.push_back(*field);
        units.insert(Facts(*field).unit);
        start = end + 1;
    }
    // Units are counted, not fields: five fields in two units pass, three fields in three units do
    // not.
    if (units.size() > 2) Fail("--plot", text, "a chart has two axes: at most two units");
    return fields;
}

// Splits at the first 'x', so "1000x600x2" fails: its second side "600x2" is not used up by the
// number. The options change only after both sides have passed.
void ReadSize(std::string_view text, TCliOptions& options) {
    const std::size_t x = text.find('x');
    int w = 0, h = 0;
    const auto readSide = [](std::string_view side, int& value) {
        const auto [end, error] = std::from_chars(side.data(), side.data() + side.size(), value);
        return error == std::errc() && end == side.data() + side.size() && !side.empty() &&
               value >= kMinChartSide && value <= kMaxChartSide;
    };
    if (x == std::string_view::npos || !readSide(text.substr(0, x), w) ||
        !readSide(text.substr(x + 1), h))
        Fail("--size", text, "expected WIDTHxHEIGHT in pixels, each 200 to 8000");
    options.width = w;
    options.height = h;
}

// An option no table knows, with the nearest name if it looks like a slip.
[[noreturn]] void FailUnknown(std::string_view arg, std::string_view name) {
    std::vector<std::string> candidates;
    for (const std::string& box : AllNames(TFieldKind::Boxes)) candidates.push_back("--" + box);
    for (const TOption& option : Options()) candidates.emplace_back(option.name);
    // A name with a single dash gets no suggestion. The part after '=' is not in name, so a long
    // value does not spoil the match.
    std::string nearest = name.starts_with("--") ? NearestName(name, candidates) : std::string();
    throw TUsageError("unknown option " + Quoted(arg) +
                      (nearest.empty() ? "" : "; did you mean " + nearest + "?"));
}

// The value read for a box with or without a unit (box_value.h).
TBoxValue ReadBox(std::string_view option, TField box, std::string_view value) {
    TBoxValue read = ReadBoxValue(box, value);
    if (!read.Read()) Fail(option, value, read.problem);
    return read;
}

// NAME=FROM:TO:STEP with any name of a box and values with units, as the
// range reads it: the control's name and numbers in the box's unit.
std::string SweepInBoxUnits(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::string(text);
    const std::string_view name = text.substr(0, equals);
    const std::optional<TField> box = FieldCalled(name, TFieldKind::Boxes);
    // Thrown as TRangeError, not through Fail: ParseArguments catches it together with the errors
    // of TSweepRange::Parse and adds the option and the whole text to either.
    if (!box) throw TRangeError(NoBoxCalled(name));
    std::string range(FieldName(*box));
    char joint = '=';
    std::string_view rest = text.substr(equals + 1);
    // '=' joins the first part and ':' the later ones, so the parts of "1:5:2" follow the name in
    // the same shape, each converted. The number of parts is not checked here; the range gets as
    // many as were typed.
    for (std::size_t start = 0; start <= rest.size();) {
        std::size_t end = rest.find(':', start);
        if (end == std::string_view::npos) end = rest.size();
        const std::string_view part = rest.substr(start, end - start);
        range += joint;
        if (WithoutBlanks(part).empty()) {
            range += part;  // the range says what is missing
        } else {
            const TBoxValue read = ReadBoxValue(*box, part);
            if (!read.Read()) throw TRangeError(Quoted(part) + ": " + read.problem);
            // Only the converted text is used. read.likely is dropped, so a swept box takes no
            // part in WarnLikelyMeanings.
            range += read.text;
        }
        joint = ':';
        start = end + 1;
    }
    return range;
}

std::pair<double, double> ReadYRange(std::string_view text) {
    const std::size_t colon = text.find(':');
    // A number too large for a double fails at once with its own message; other bad parts return
    // false and get the general MIN:MAX message.
    const auto read = [text](std::string_view part, double& value) {
        const TPlainNumber number = ReadPlainNumber(part);
        if (number.kind == TPlainNumber::TKind::OutOfRange)
            Fail("--y-range", text, Quoted(number.text) + " is a number beyond the range of a double");
        value = number.value;
        return number.kind == TPlainNumber::TKind::Number;
    };
    double low = 0, high = 0;
    if (colon == std::string_view::npos || !read(text.substr(0, colon), low) ||
        !read(text.substr(colon + 1), high) || !(low < high))
        Fail("--y-range", text, "expected MIN:MAX, two numbers with MIN below MAX");
    return {low, high};
}

// A time with an optional prefix and unit: 60n, 60ns, 0.06u, 0.06us; a bare
// number is in seconds, as SPICE reads it.
double ReadDelay(std::string_view text) {
    // The result is in microseconds. "60ns" reads 60, leaves "ns", drops the s and finds n: 60 *
    // 1e-9 * 1e6 = 0.06. A bare "6e-8" gives the same, while a bare "60" is a whole minute and
    // fails the 10 us limit.
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    std::string_view rest(end, text.data() + text.size() - end);
    if (rest.ends_with('s')) rest.remove_suffix(1);
    constexpr std::pair<std::string_view, double> kPrefixes[] = {
        {"", 1}, {"m", 1e-3}, {"u", 1e-6}, {"\u00b5", 1e-6}, {"n", 1e-9}, {"p", 1e-12}};
    const auto prefix = std::find_if(std::begin(kPrefixes), std::end(kPrefixes),
                                     [&](const auto& p) { return p.first == rest; });
    // from_chars also reads "inf" and "nan", hence isfinite. The error test is needed for a lone
    // "s": its rest is empty and matches the first prefix though no number was read.
    if (text.empty() || error != std::errc() || prefix == std::end(kPrefixes) || !std::isfinite(seconds))
        Fail("--delay", text, "expected a time such as 60n, 60ns or 0.06us");
    const double us = seconds * prefix->second * 1e6;
    if (!(us >= 0 && us <= 10)) Fail("--delay", text, "the loop delay must lie within 0 to 10 us");
    return us;
}

// Both bounds are allowed values. A number too big for long long comes back as an error, not as a
// wrapped value, and gets the same message.
long long ReadCount(std::string_view option, std::string_view text, long long low, long long high) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        Fail(option, text, "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return value;
}

// Checks that need every option read first.
void CheckTogether(const TCliOptions& o, const std::map<std::string_view, std::string_view>& given,
                   const std::vector<std::string>& sweepTexts) {
    for (std::size_t i = 0; i < o.sweeps.size(); ++i) {
        const std::string_view box = Facts(o.sweeps[i].Box()).symbol;
        if (o.boxes[static_cast<int>(o.sweeps[i].Box())])
            Fail("--sweep", sweepTexts[i], "the box " + std::string(box) + " is given a value as well");
        if (i == 1 && o.sweeps[0].Box() == o.sweeps[1].Box())
            Fail("--sweep", sweepTexts[i], "the grid sweeps the same box twice");
    }
    // Multiplied as doubles so that two large counts cannot overflow an integer. The message
    // writes the limit out as 1000000 and has to follow kMaxSweepPoints.
    if (o.sweeps.size() == 2 &&
        static_cast<double>(o.sweeps[0].Count()) * static_cast<double>(o.sweeps[1].Count()) >
            static_cast<double>(kMaxSweepPoints))
        Fail("--sweep", sweepTexts[1], "the grid has more than 1000000 points");
    if (o.format == TFormat::Text && !o.sweeps.empty())
        Fail("--format", "text", "a sweep prints csv or json");
    if ((!o.spice.empty() || o.simulate || o.delay) && !o.sweeps.empty())
        throw TUsageError(std::string(!o.spice.empty() ? "--spice" : o.simulate ? "--simulate" : "--delay") +
                          ": one design, not a sweep");
    if (o.logY && o.chart.empty()) throw TUsageError("--log-y: needs --chart");
    // ReadYRange has put MIN below MAX, so testing MIN covers both ends: 0:100 is refused, 0.1:100
    // passes.
    if (o.yRange && o.logY && o.yRange->first <= 0)
        Fail("--y-range", given.at("--y-range"), "a logarithmic axis needs MIN above 0");
    // A grid is refused here too, and --worst-case alone is no source for a chart. DrawSweepChart
    // counts on this when it takes sweeps[0].
    if (!o.chart.empty() && o.sweeps.size() != 1 && !o.simulate && o.monteCarlo == 0)
        Fail("--chart", o.chart, "a chart needs exactly one --sweep, or --simulate, or --monte-carlo");
    if (o.simulate && !o.chart.empty())
        for (const std::string_view option : {"--plot", "--y-range", "--log-y"})
            if (given.contains(option))
                Fail(option, given.at(option), "the simulation's chart shows the LED current and the LX voltage");
    const bool study = o.worstCase || o.monteCarlo > 0;
    if (study && !o.sweeps.empty()) throw TUsageError("--worst-case and --monte-carlo: not with --sweep");
    if (study && (!o.spice.empty() || o.simulate || o.delay))
        throw TUsageError("--worst-case and --monte-carlo: not with --spice, --simulate or --delay");
    if (!study && !o.tolerances.empty())
        Fail("--tolerance", o.tolerances[0], "needs --worst-case or --monte-carlo");
    if (study && o.tolerances.empty()) throw TUsageError("--worst-case and --monte-carlo: need a --tolerance");
    // monteCarlo is 0 only without the option, as ReadCount asks for at least 1. The map is asked
    // because the fields cannot tell: a typed "--seed 1" looks like the default.
    for (const std::string_view option : {"--seed", "--distribution", "--yield"})
        if (o.monteCarlo == 0 && given.contains(option)) Fail(option, given.at(option), "needs --monte-carlo");
    if (!o.chart.empty() && o.monteCarlo > 0 && o.plot.size() > 1)
        Fail("--plot", given.at("--plot"), "a histogram shows one result");
    for (const std::string_view option : {"--plot", "--size", "--y-range"})
        if (o.chart.empty() && given.contains(option)) Fail(option, given.at(option), "needs --chart");
}

}  // namespace

// The texts a design is run with, in the units of the boxes. A box not given keeps the entry a new
// TBoxTexts has.
TBoxTexts TCliOptions::BoxTexts() const {
    TBoxTexts texts;
    for (int i = 0; i < kInputBoxCount; ++i)
        if (boxes[i]) texts[i] = *boxes[i];
    return texts;
}

// Fills the same boxes as BoxTexts, but with the values as typed, which the writers receive.
TBoxTexts TCliOptions::GivenTexts() const {
    TBoxTexts texts;
    for (int i = 0; i < kInputBoxCount; ++i)
        if (given[i]) texts[i] = *given[i];
    return texts;
}

TCliOptions ParseArguments(std::span<const char* const> args) {
    TCliOptions o;
    // Keyed by the table's or the box's own name, not by the spelling typed. Switches are entered
    // too, with an empty text. Not to be confused with o.given, which is indexed by box.
    std::map<std::string_view, std::string_view> given;  // option -> its text
    std::vector<std::string> sweepTexts;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (!arg.starts_with("-") || arg == "-" || arg == "--")
            throw TUsageError("unexpected argument " + Quoted(arg));

        // --name value or --name=value
        std::string_view name = arg, value;
        bool hasValue = false;
        // Only the first '=' splits, so "--sweep=NAME=1:5:2" keeps "NAME=1:5:2" whole as its
        // value.
        if (const std::size_t equals = arg.find('='); equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
            hasValue = true;
        }
        const TOption* option = OptionNamed(name);
        const std::optional<TField> box = !option && name.starts_with("--")
                                              ? FieldCalled(name.substr(2), TFieldKind::Boxes)
                                              : std::nullopt;
        if (!option && !box) FailUnknown(arg, name);
        // u_in is only a filler when an option matched: the uses of field below apply when there
        // is none.
        const TField field = box.value_or(TField::u_in);  // the box, when no option
        const bool isSwitch = option && option->argument.empty();
        if (isSwitch) {
            if (hasValue) Fail(name, value, Shown(name) + " takes no value");
            // Returns before later arguments are read and before CheckTogether, so a mistake after
            // --help goes unnoticed while one before it still throws.
            if (option->id == TOptionId::Help) {
                o.help = true;
                return o;
            }
            if (option->id == TOptionId::Version) {
                o.version = true;
                return o;
            }
        } else if (!hasValue) {
            if (i + 1 >= args.size()) throw TUsageError(Shown(name) + ": missing value");
            // The next argument is taken whatever it begins with, which lets "--y-range -5:5" work
            // without an '='.
            value = args[++i];
        }
        // A box is one option whatever name it is given by.
        const std::string_view key = option ? option->name : FieldName(field);
        // These two may be repeated. The && stops before emplace for them, so they are not in the
        // map; sweepTexts and o.tolerances hold their texts instead.
        if (key != "--sweep" && key != "--tolerance" && !given.emplace(key, value).second)
            Fail(name, value, option ? Shown(name) + " is given twice"
                                     : "the box " + std::string(Facts(field).symbol) + " is given a value twice");

        if (!option) {
            TBoxValue read = ReadBox(name, field, value);
            o.boxes[static_cast<int>(field)] = std::move(read.text);
            o.likely[static_cast<int>(field)] = std::move(read.likely);
            o.given[static_cast<int>(field)] = std::string(value);
            continue;
        }
        switch (option->id) {
            case TOptionId::Sweep:
                if (o.sweeps.size() == 2) Fail(name, value, "at most two sweeps (a grid)");
                try {
                    o.sweeps.push_back(TSweepRange::Parse(SweepInBoxUnits(value)));
                } catch (const TRangeError& error) {
                    Fail(name, value, error.what());
                }
                // Reached only after a successful parse, which keeps sweepTexts[i] the text of
                // o.sweeps[i], as CheckTogether assumes.
                sweepTexts.emplace_back(value);
                break;
            case TOptionId::Format: o.format = ReadFormat(value); break;
            case TOptionId::Chart:
                if (!EndsWithNoCase(value, ".svg") && !EndsWithNoCase(value, ".png"))
                    Fail(name, value, "the file name must end in .svg or .png");
                o.chart = value;
                break;
            case TOptionId::Plot: o.plot = ReadPlot(value); break;
            case TOptionId::Size: ReadSize(value, o); break;
            case TOptionId::YRange: o.yRange = ReadYRange(value); break;
            case TOptionId::LogY: o.logY = true; break;
            case TOptionId::Strict: o.strict = true; break;
            case TOptionId::Parts: o.parts = true; break;
            case TOptionId::Spice:
                if (value.empty()) Fail(name, value, "expected a file name");
                o.spice = value;
                break;
            case TOptionId::Simulate: o.simulate = true; break;
            case TOptionId::Delay: o.delay = ReadDelay(value); break;
            case TOptionId::Tolerance: o.tolerances.emplace_back(value); break;
            case TOptionId::WorstCase: o.worstCase = true; break;
            case TOptionId::MonteCarlo: o.monteCarlo = ReadCount(name, value, 1, 100000000); break;
            case TOptionId::Seed:
                o.seed = static_cast<unsigned long long>(ReadCount(name, value, 0, 1LL << 62));
                break;
            case TOptionId::Distribution:
                if (value != "uniform" && value != "normal") Fail(name, value, "expected uniform or normal");
                o.normal = value == "normal";
                break;
            case TOptionId::Yield: o.yield = value; break;
            case TOptionId::Help:
            case TOptionId::Version: break;
        }
    }
    CheckTogether(o, given, sweepTexts);
    // Must stay after CheckTogether. With the two default fields already in place, a --monte-carlo
    // chart without --plot would fail the histogram check, and its given.at("--plot") would throw
    // std::out_of_range.
    if (o.plot.empty()) o.plot = {TField::f_mic3201, TField::PWM_duty};
    return o;
}
