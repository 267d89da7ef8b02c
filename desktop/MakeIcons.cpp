// SPDX-License-Identifier: MIT
// Writes the program's icon for the desktop's icon theme, from the same
// 32 x 32 picture the window shows: a scalable version, one square per pixel
// of the picture, and PNG files at the theme's sizes.
//   lexicram_icons <folder> <name> <size>...
// writes <folder>/<name>.svg and <folder>/<size>/<name>.png for each size,
// given as the theme names its folders ("48x48").
#include "app/widgets/Pictures.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

// Each row's runs of one colour become one rectangle each.
QString ScalableIcon(const QImage& picture) {
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.width() << "\" height=\""
        << picture.height() << "\" viewBox=\"0 0 " << picture.width() << ' ' << picture.height()
        << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width();) {
            const QRgb colour = picture.pixel(x, y);
            int end = x + 1;
            while (end < picture.width() && picture.pixel(end, y) == colour)
                ++end;
            if (qAlpha(colour) != 0)
                out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << QColor(colour).name() << "\"/>\n";
            x = end;
        }
    }
    out << "</svg>\n";
    return svg;
}

// Each pixel of the picture is enlarged to a square of whole pixels at a size
// that `size` divides, and that is then averaged down: every pixel of the
// result is the picture's exact coverage of it, with no seams between squares.
QImage IconAtSize(const QImage& picture, int size) {
    int enlarged = picture.width();
    while (enlarged % size != 0)
        enlarged += picture.width();
    return picture.scaled(enlarged, enlarged, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <folder> <name> <size>...\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QImage picture = MainIconImage();

    QFile svg(folder.filePath(name + ".svg"));
    if (!folder.mkpath(".") || !svg.open(QIODevice::WriteOnly) ||
        svg.write(ScalableIcon(picture).toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const QString sizeFolder = QString::fromLocal8Bit(argv[i]);
        bool isNumber = false;
        const int size = sizeFolder.section('x', 0, 0).toInt(&isNumber);
        if (!isNumber || size <= 0 || sizeFolder != QString("%1x%1").arg(size)) {
            std::fprintf(stderr, "not a square icon size: %s\n", argv[i]);
            return 2;
        }
        const QString png = folder.filePath(sizeFolder + '/' + name + ".png");
        if (!folder.mkpath(sizeFolder) || !IconAtSize(picture, size).save(png, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
            return 1;
        }
    }
    return 0;
}
