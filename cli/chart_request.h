#pragma once

// What the command line hands to the chart module: plain data, no Qt and no
// design core, so that the module is loaded only when a chart is asked for.
// How each point is drawn and what each axis spans the core decided
// (chart_series.h, whose plain types the module shares).

#include <cstddef>
#include <string>
#include <vector>

#include "chart_series.h"

struct TChartSeries {
    std::string name;     // the window's symbol: "f_mic3201", "T_r"
    std::string meaning;  // "switching frequency"
    std::string unit;     // "kHz"
    std::vector<double> y;  // one per point; NaN where the design faulted
    std::vector<TPointKind> kinds;  // one per point: on the line, dimmed, an arrow or a gap
    TAxisSpan span;     // what its axis must show (the same for the series of one unit)
    bool flat = false;  // its values differ by rounding only: drawn as one straight line
};

// What the checks did at one point of the sweep.
enum class TPointMark : unsigned char { None, Replaced, OutOfRange, Faulted };

struct TChartRequest {
    std::string path;  // .svg or .png
    int width = 1000, height = 600;
    std::string subtitle;  // the values of the boxes besides the swept one
    std::string xName, xMeaning, xUnit;
    std::vector<double> x;
    std::vector<TPointMark> marks;  // one per point
    std::vector<TChartSeries> series;
    // The first y axis from yMin to yMax when fixedY (the collector widens a
    // span narrower than rounding into the series' span); else each y axis
    // spans its series' own values but far outliers. Points beyond an axis
    // are drawn at its edge with an arrow.
    bool fixedY = false;
    double yMin = 0, yMax = 0;
    bool logY = false;
};

// The module's one entry point: draws the chart into request.path through a
// temporary file in the same folder, so that a failure leaves no file behind.
// Returns true on success, else writes what went wrong into `error` (a
// zero-terminated text of at most `errorSize` bytes). The module only reads
// the request and writes into the caller's buffer: the program and the module
// may each carry their own copy of the C++ library, so no allocation changes
// hands.
using TDrawChart = bool (*)(const TChartRequest* request, char* error, std::size_t errorSize);
inline constexpr const char* kDrawChartSymbol = "mic3201_draw_chart";

// The request's C++ objects cross from the program to the module only when
// both were built for the same request and the same C++ library ABI: the
// module's C function returns this text, and the loader compares it
// with its own before the first call. Raise the version with every change to
// the request or the entry point.
#define MIC_CHART_TEXT(x) #x
#define MIC_CHART_NUMBER(x) MIC_CHART_TEXT(x)
inline constexpr char kChartInterface[] =
    "mic3201 chart request 3; libstdc++ " MIC_CHART_NUMBER(__GLIBCXX__)
    ", cxx11 abi " MIC_CHART_NUMBER(_GLIBCXX_USE_CXX11_ABI);
#undef MIC_CHART_NUMBER
#undef MIC_CHART_TEXT
using TChartInterface = const char* (*)();
inline constexpr const char* kChartInterfaceSymbol = "mic3201_chart_interface";
