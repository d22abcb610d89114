#include "testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTest>

namespace pp::test {

TempCurrentDir::TempCurrentDir() : previous_(QDir::currentPath()) {
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path())) {
        qFatal("cannot make a temporary current directory");
    }
}

TempCurrentDir::~TempCurrentDir() { QDir::setCurrent(previous_); }

AppFixture::AppFixture() : platform(QStringList{QStringLiteral(PARAPARA_SOURCE_DATADIR)}) {
    app = std::make_unique<ParaparaApp>(platform);
    app->start();
}

AppFixture::~AppFixture() { app.reset(); }

QString writePicture(const QString& path, QColor colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, size.width() / 8, size.height() / 8), Qt::black);
    p.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString suffix = QFileInfo(path).suffix().toLower();
    const char* format = suffix == u"gif" ? "GIF" : suffix == u"bmp" ? "BMP" : "JPEG";
    if (!image.save(path, format, 95)) {
        qFatal("cannot write test picture %s", qPrintable(path));
    }
    return path;
}

QColor centreColour(const QImage& image) {
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

}  // namespace pp::test
