#include "chart_file.h"

#include <QGraphicsScene>
#include <QGraphicsLayout>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

void Render(QGraphicsScene& scene, QPaintDevice& device, int width, int height) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
}

}  // namespace

QString WriteChartFile(QChart& chart, const QString& path, int width, int height,
                       const QString& title) {
    QSaveFile file(path);  // a temporary file beside `path`, renamed on commit
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write '%1': %2").arg(path, file.errorString());

    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.setGeometry(0, 0, width, height);
    chart.layout()->activate();
    scene.setSceneRect(0, 0, width, height);

    bool written = false;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(QSize(width, height));
        svg.setViewBox(QRect(0, 0, width, height));
        svg.setResolution(96);
        svg.setTitle(title);
        svg.setDescription(QStringLiteral("mic3201calc-cli sweep chart"));
        Render(scene, svg, width, height);
        written = file.error() == QFileDevice::NoError;
    } else {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        Render(scene, image, width, height);
        written = image.save(&file, "PNG");
    }
    scene.removeItem(&chart);  // the chart belongs to the caller
    if (!written) {
        file.cancelWriting();
        return QStringLiteral("cannot write '%1': %2").arg(path, file.errorString());
    }
    if (!file.commit()) return QStringLiteral("cannot write '%1': %2").arg(path, file.errorString());
    return {};
}
