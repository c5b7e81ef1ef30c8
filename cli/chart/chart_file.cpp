#include "chart_file.h"

#include <QBuffer>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "quoted_argument.h"

namespace {

void Render(QGraphicsScene& scene, QPaintDevice& device, int width, int height) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
}

// The whole file's bytes, made in memory: whatever goes wrong with the disk
// then shows in one write of known size, not halfway through a generator
// that does not report it.
QByteArray Picture(QChart& chart, bool svg, int width, int height, const QString& title) {
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.setGeometry(0, 0, width, height);
    chart.layout()->activate();
    scene.setSceneRect(0, 0, width, height);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(width, height));
        generator.setViewBox(QRect(0, 0, width, height));
        generator.setResolution(96);
        generator.setTitle(title);
        generator.setDescription(QStringLiteral("mic3201calc-cli sweep chart"));
        Render(scene, generator, width, height);
    } else {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        Render(scene, image, width, height);
        if (!image.save(&buffer, "PNG")) bytes.clear();
    }
    scene.removeItem(&chart);  // the chart belongs to the caller
    return bytes;
}

}  // namespace

QString WriteChartFile(QChart& chart, const QString& path, int width, int height,
                       const QString& title) {
    // The path as the user gave it, quoted as every argument in an error is.
    const auto failed = [&](const QString& why) {
        return QStringLiteral("cannot write %1: %2")
            .arg(QString::fromStdString(QuotedArgument(path.toStdString())), why);
    };
    const QByteArray picture =
        Picture(chart, path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive), width, height, title);
    if (picture.isEmpty()) return failed(QStringLiteral("the picture could not be encoded"));

    QSaveFile file(path);  // a temporary file beside `path`, renamed on commit
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(file.errorString());
    // Every byte written, handed to the system and on the disk before the
    // old file is replaced; else the temporary file goes and the old stays.
    if (file.write(picture) != picture.size() || !file.flush() || fsync(file.handle()) != 0 ||
        !file.commit()) {
        const QString why = file.error() != QFileDevice::NoError ? file.errorString()
                                                                  : QString::fromLocal8Bit(strerror(errno));
        file.cancelWriting();
        return failed(why);
    }
    return {};
}
