// The chart module: loaded by mic3201calc-cli only for --chart, so that the
// program itself links no Qt and starts no GUI platform.
#include <QApplication>
#include <QtCharts/QChart>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "chart_builder.h"
#include "chart_file.h"
#include "chart_request.h"

extern "C" __attribute__((visibility("default"))) bool mic3201_draw_chart(
    const TChartRequest* request, char* error, std::size_t errorSize);
// What the loader compares before it hands a request over (chart_request.h).
extern "C" __attribute__((visibility("default"))) const char* mic3201_chart_interface() {
    return kChartInterface;
}

namespace {
// Qt's notes about the offscreen environment (no XDG runtime folder, ...)
// mean nothing to the user of a command; only its errors are passed on.
void PassOnErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "mic3201calc-cli: %s\n", qPrintable(message));
}
}  // namespace

bool mic3201_draw_chart(const TChartRequest* request, char* error, std::size_t errorSize) {
    // Every point is drawn by the kind the core's chart rule gave it; a
    // request without them was never planned (PlanChartAxes).
    for (const TChartSeries& series : request->series)
        if (series.kinds.size() != request->x.size() || series.y.size() != request->x.size()) {
            std::snprintf(error, errorSize, "the chart's series '%s' was not planned point by point",
                          series.name.c_str());
            return false;
        }
    // A file is drawn offscreen, whatever platform the environment names for
    // windows: another one may need a display that is not there, and Qt
    // aborts when a platform cannot start.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(PassOnErrorsOnly);
    static int argc = 1;
    static char name[] = "mic3201calc-cli";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, argv);

    std::unique_ptr<QChart> chart(BuildChart(*request));
    const QByteArray why = WriteChartFile(*chart, QString::fromStdString(request->path),
                                          request->width, request->height,
                                          ChartTitle(*request))
                               .toUtf8();
    if (why.isEmpty()) return true;
    std::snprintf(error, errorSize, "%s", why.constData());
    return false;
}
