#pragma once

// What the command line hands to the chart module: plain data, no Qt and no
// design core, so that the module is loaded only when a chart is asked for.

#include <string>
#include <vector>

struct TChartSeries {
    std::string name;     // "f_mic3201"
    std::string meaning;  // "switching frequency"
    std::string unit;     // "kHz"
    std::vector<double> y;  // one per point; NaN where the design faulted
};

// What the checks did at one point of the sweep.
enum class TPointMark : unsigned char { None, Replaced, OutOfRange, Faulted };

struct TChartRequest {
    std::string path;  // .svg or .png
    int width = 1000, height = 600;
    std::string title;
    std::string subtitle;
    std::string xName, xMeaning, xUnit;
    std::vector<double> x;
    std::vector<TPointMark> marks;  // one per point
    std::vector<TChartSeries> series;
};

// The module's one entry point: draws the chart into request.path through a
// temporary file in the same folder, so that a failure leaves no file behind.
// Leaves `error` empty on success, else says what went wrong.
using TDrawChart = void (*)(const TChartRequest* request, std::string* error);
inline constexpr const char* kDrawChartSymbol = "mic3201_draw_chart";
