#pragma once

#include <QString>
#include <QtCharts/QChart>

// Renders the chart at width x height pixels into an SVG or PNG file, chosen
// by the file name's ending. The picture is made in memory, then written to
// a temporary file in the same folder, renamed over `path` only when every
// byte is written and synced: a failure leaves the old file as it was.
// Returns an empty text on success, else what went wrong.
QString WriteChartFile(QChart& chart, const QString& path, int width, int height,
                       const QString& title);
