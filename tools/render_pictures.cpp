// Build-time tool: turns the SVG drawings into what the window loads at
// start-up without a SVG parser.
//
//   render_pictures picture IN.svg OUT   the drawing as recorded painter
//                                        commands (its size, then a QPicture):
//                                        vectors still, sharp at every scale
//   render_pictures icon IN.svg OUT      the window icon as ready pixmaps in
//                                        the sizes the desktop asks for
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>
#include <cstdio>

#include "picture_format.h"

namespace {

bool WritePicture(const QSvgRenderer& svg, QDataStream& out) {
    const QSize size = svg.defaultSize();
    QPicture picture;
    QPainter painter(&picture);
    const_cast<QSvgRenderer&>(svg).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    out << size << picture;
    return out.status() == QDataStream::Ok;
}

// Each size scaled with the drawing's proportions on a transparent ground,
// as an icon engine drawing the SVG would make it.
bool WriteIcon(QSvgRenderer& svg, QDataStream& out) {
    out << static_cast<quint32>(std::size(picture_format::kIconSizes));
    for (const int side : picture_format::kIconSizes) {
        QSize size = svg.defaultSize();
        size.scale(side, side, Qt::KeepAspectRatio);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        out << static_cast<quint32>(image.width()) << static_cast<quint32>(image.height());
        out.writeRawData(reinterpret_cast<const char*>(image.constBits()),
                         static_cast<int>(image.sizeInBytes()));
    }
    return out.status() == QDataStream::Ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 || (args[1] != "picture" && args[1] != "icon")) {
        std::fprintf(stderr, "usage: render_pictures picture|icon IN.svg OUT\n");
        return 2;
    }
    QSvgRenderer svg(args[2]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_pictures: cannot read %s\n", qPrintable(args[2]));
        return 1;
    }
    QFile file(args[3]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    QDataStream out(&file);
    out.setVersion(picture_format::kStreamVersion);
    const bool written = args[1] == "picture" ? WritePicture(svg, out) : WriteIcon(svg, out);
    if (!written || !file.flush()) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(args[3]));
        file.remove();
        return 1;
    }
    return 0;
}
