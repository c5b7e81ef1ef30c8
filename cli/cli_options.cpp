#include "cli_options.h"
#include "quoted_argument.h"

#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <string_view>

namespace {

constexpr int kMinChartSide = 200, kMaxChartSide = 8000;

std::string Quoted(std::string_view text) { return QuotedArgument(text); }  // one line, short

[[noreturn]] void Fail(std::string_view option, std::string_view text, std::string_view why) {
    throw TUsageError(std::string(option) + " " + Quoted(text) + ": " + std::string(why));
}

TFormat ReadFormat(std::string_view text) {
    if (text == "text") return TFormat::Text;
    if (text == "json") return TFormat::Json;
    if (text == "csv") return TFormat::Csv;
    Fail("--format", text, "expected text, json or csv");
}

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
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view name = text.substr(start, end - start);
        const std::optional<TField> field = FieldNamed(name);
        if (!field) Fail("--plot", text, Quoted(name) + " is no field of the window");
        fields.push_back(*field);
        units.insert(Facts(*field).unit);
        start = end + 1;
    }
    if (units.size() > 2) Fail("--plot", text, "a chart has two axes: at most two units");
    return fields;
}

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

// Checks that need every option read first.
void CheckTogether(const TCliOptions& o, const std::map<std::string_view, std::string_view>& given,
                   const std::vector<std::string>& sweepTexts) {
    for (std::size_t i = 0; i < o.sweeps.size(); ++i) {
        const std::string_view box = Facts(o.sweeps[i].Box()).name;
        if (o.boxes[static_cast<int>(o.sweeps[i].Box())])
            Fail("--sweep", sweepTexts[i], "--" + std::string(box) + " gives the same box a value");
        if (i == 1 && o.sweeps[0].Box() == o.sweeps[1].Box())
            Fail("--sweep", sweepTexts[i], "the grid sweeps the same box twice");
    }
    if (o.sweeps.size() == 2 &&
        static_cast<double>(o.sweeps[0].Count()) * static_cast<double>(o.sweeps[1].Count()) >
            static_cast<double>(kMaxSweepPoints))
        Fail("--sweep", sweepTexts[1], "the grid has more than 1000000 points");
    if (o.format == TFormat::Text && !o.sweeps.empty())
        Fail("--format", "text", "a sweep prints csv or json");
    if (!o.chart.empty() && o.sweeps.size() != 1)
        Fail("--chart", o.chart, "a chart needs exactly one --sweep");
    for (const std::string_view option : {"--plot", "--size"})
        if (o.chart.empty() && given.contains(option)) Fail(option, given.at(option), "needs --chart");
}

}  // namespace

TBoxTexts TCliOptions::BoxTexts() const {
    TBoxTexts texts;
    for (int i = 0; i < kInputBoxCount; ++i)
        if (boxes[i]) texts[i] = *boxes[i];
    return texts;
}

TCliOptions ParseArguments(std::span<const char* const> args) {
    TCliOptions o;
    std::map<std::string_view, std::string_view> given;  // option -> its text
    std::vector<std::string> sweepTexts;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            return o;
        }
        if (arg == "--version") {
            o.version = true;
            return o;
        }
        if (arg == "--parts") {  // a switch: no value
            o.parts = true;
            continue;
        }
        if (!arg.starts_with("-") || arg == "-" || arg == "--")
            throw TUsageError("unexpected argument " + Quoted(arg));

        // --name value or --name=value
        std::string_view name = arg, value;
        bool hasValue = false;
        if (const std::size_t equals = arg.find('='); equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
            hasValue = true;
        }
        const std::optional<TField> box =
            name.starts_with("--") ? FieldNamed(name.substr(2)) : std::nullopt;
        const bool known = (box && IsInputBox(*box)) || name == "--sweep" || name == "--format" ||
                           name == "--chart" || name == "--plot" || name == "--size";
        if (!known) throw TUsageError("unknown option " + Quoted(arg));
        if (!hasValue) {
            if (i + 1 >= args.size()) throw TUsageError(std::string(name) + ": missing value");
            value = args[++i];
        }
        if (name != "--sweep" && !given.emplace(name, value).second)
            Fail(name, value, std::string(name) + " is given twice");

        if (box) {
            if (!BoxReadsNumber(value))
                Fail(name, value, "the box does not read this as a number (decimal separator '.')");
            o.boxes[static_cast<int>(*box)] = std::string(value);
        } else if (name == "--sweep") {
            if (o.sweeps.size() == 2) Fail(name, value, "at most two sweeps (a grid)");
            try {
                o.sweeps.push_back(TSweepRange::Parse(value));
            } catch (const TRangeError& error) {
                Fail(name, value, error.what());
            }
            sweepTexts.emplace_back(value);
        } else if (name == "--format") {
            o.format = ReadFormat(value);
        } else if (name == "--chart") {
            if (!EndsWithNoCase(value, ".svg") && !EndsWithNoCase(value, ".png"))
                Fail(name, value, "the file name must end in .svg or .png");
            o.chart = value;
        } else if (name == "--plot") {
            o.plot = ReadPlot(value);
        } else {
            ReadSize(value, o);
        }
    }
    CheckTogether(o, given, sweepTexts);
    if (o.plot.empty()) o.plot = {TField::f_mic3201, TField::PWM_duty};
    return o;
}
