// Renders the application icon into the hicolor theme sizes at build time,
// and, given a fifth argument, the window icon's sizes as bare RGBA bytes
// there: the program shows them at each start without decoding anything.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char** argv) {
    // Arguments are the SVG, the output folder, the icon name and optionally the folder for raw
    // bytes. A wrong count exits with 2 and any failure below exits with 1.
    if (argc != 4 && argc != 5) return 2;
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return 1;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        QDir().mkpath(dir);
        // The canvas starts transparent so the areas the SVG leaves unpainted stay clear. The
        // renderer scales the drawing to fill the whole image.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (!image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"))) return 1;
        // Raw files are written only for 16, 24, 32, 48 and 64.
        if (argc == 5 && size <= 64) {
            const QString raw = QString::fromLocal8Bit(argv[4]);
            QDir().mkpath(raw);
            const QImage bytes = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
            QFile file(QStringLiteral("%1/%2.rgba").arg(raw).arg(size));
            if (!file.open(QIODevice::WriteOnly)) return 1;
            // Each row is written as exactly size * 4 bytes, so a file holds size * size * 4 bytes
            // with no row padding, e.g. 1024 bytes for 16x16.
            for (int y = 0; y < size; ++y)
                if (file.write(reinterpret_cast<const char*>(bytes.constScanLine(y)), qint64(size) * 4) != size * 4)
                    return 1;
            file.close();
            // Closing flushes the file, so a write that fails only at flush time is caught here.
            if (file.error() != QFileDevice::NoError) return 1;
        }
    }
    const QString scalable = out + QStringLiteral("/scalable/apps");
    QDir().mkpath(scalable);
    const QString target = scalable + QLatin1Char('/') + name + QStringLiteral(".svg");
    // QFile::copy fails when the target already exists, so any older copy is removed first.
    QFile::remove(target);
    return QFile::copy(svg, target) ? 0 : 1;
}
