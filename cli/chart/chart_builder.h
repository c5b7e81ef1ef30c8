#pragma once

#include <QtCharts/QChart>

#include "chart_request.h"

// Builds the chart of a sweep: one line per plotted field over the swept
// box, one value axis per unit (left and right), and markers where the
// checks replaced a value, where one stayed out of range, and where a pass
// failed; each kind of marker is explained once in the legend.
QChart* BuildChart(const TChartRequest& request);

// What the chart shows over what, in words: "Switching frequency and duty
// cycle ... over supply voltage", or by the fields' names when the words do
// not fit the chart's width.
QString ChartTitle(const TChartRequest& request);
