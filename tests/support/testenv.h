#pragma once

#include "application.h"
#include "testplatform.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace pp::test {

// Makes a fresh temporary folder the current directory for the life of the object.
class TempCurrentDir {
public:
    TempCurrentDir();
    ~TempCurrentDir();
    QString path() const { return dir_.path(); }
    // Absolute path of a file in the folder.
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The whole program on the test double, started in a fresh current directory. The bundled
// pictures are found in the source tree's data folder, as the real program finds its own.
struct AppFixture {
    AppFixture();
    ~AppFixture();

    TempCurrentDir cwd;
    TestPlatform platform;
    std::unique_ptr<ParaparaApp> app;

    Form1& form1() { return app->mainWindow(); }
    AnimationState& state() { return app->state(); }
};

// Writes a picture of one flat colour, with a mark in one corner so pictures differ in more
// than colour; format by the suffix (bmp, gif, jpg).
QString writePicture(const QString& path, QColor colour, QSize size = QSize(250, 160));
// A GIF file of the picture (Qt reads GIF but does not write it).
QByteArray encodeGif(const QImage& image);
// The colour in the middle of a picture.
QColor centreColour(const QImage& image);

}  // namespace pp::test
