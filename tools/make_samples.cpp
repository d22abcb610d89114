// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the pictures bundled with the program: the picker's start picture and the cells of the
// two sample animations. Run it to regenerate data/ (see tools/README.md).

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int kWidth = 250;
constexpr int kHeight = 160;

QImage canvas() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Saved without alpha so the file is a plain 24-bit BMP.
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

void drawSky(QPainter& p, QColor top, QColor bottom) {
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(0, 0, kWidth, kHeight, sky);
}

void drawCloud(QPainter& p, QPointF at, qreal scale) {
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(QPointF(0, 0), 16, 11);
    p.drawEllipse(QPointF(15, -6), 14, 12);
    p.drawEllipse(QPointF(30, 0), 15, 10);
    p.drawRoundedRect(QRectF(-12, 0, 52, 10), 5, 5);
    p.restore();
}

// --- opening.bmp ---------------------------------------------------------------------------

// A little flip book: three fanned pages, each with a ball a bit further along its arc.
void drawPages(QPainter& p) {
    const QColor edge(90, 90, 120);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(52 + i * 6, 98 - i * 3);
        p.rotate(-14 + i * 7);
        p.setPen(QPen(edge, 1.5));
        p.setBrush(QColor(255, 253, 240));
        p.drawRoundedRect(QRectF(-30, -22, 60, 44), 3, 3);
        const qreal t = i / 2.0;
        const QPointF ball(-18 + 36 * t, 10 - 22 * std::sin(t * std::numbers::pi));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 90, 70));
        p.drawEllipse(ball, 6, 6);
        p.restore();
    }
}

QImage opening() {
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSky(p, QColor(255, 236, 200), QColor(255, 200, 170));

    // Confetti along the edges, clear of the words.
    const QColor dots[] = {QColor(255, 120, 120), QColor(120, 180, 255), QColor(120, 210, 140),
                           QColor(250, 200, 60)};
    const QPointF spots[] = {{10, 10},   {34, 6},   {70, 12},   {118, 7},   {160, 11},  {200, 6},
                             {238, 12},  {243, 60}, {238, 100}, {244, 148}, {206, 152}, {150, 153},
                             {104, 150}, {14, 58},  {8, 150},   {22, 20}};
    int n = 0;
    for (const QPointF& at : spots) {
        p.setPen(Qt::NoPen);
        p.setBrush(dots[n % 4]);
        const qreal r = 2.5 + n % 3;
        p.drawEllipse(at, r, r);
        ++n;
    }

    drawPages(p);

    // The title, outlined so it stands out on any background.
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(40);
    font.setBold(true);
    QPainterPath title;
    title.addText(0, 0, font, QStringLiteral("パラパラ"));
    const QRectF box = title.boundingRect();
    title.translate(kWidth / 2.0 - box.center().x(), 48 - box.center().y());
    p.setPen(QPen(QColor(60, 40, 110), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(title);
    QLinearGradient fill(0, 28, 0, 68);
    fill.setColorAt(0, QColor(255, 230, 90));
    fill.setColorAt(1, QColor(255, 140, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(title);

    QFont small(QStringLiteral("Noto Sans CJK JP"));
    small.setPixelSize(15);
    small.setBold(true);
    p.setFont(small);
    p.setPen(QColor(70, 50, 120));
    p.drawText(QRectF(100, 82, 145, 24), Qt::AlignCenter, QStringLiteral("アニメをつくろう！"));
    small.setPixelSize(11);
    small.setBold(false);
    p.setFont(small);
    p.setPen(QColor(110, 80, 90));
    p.drawText(QRectF(100, 108, 145, 30), Qt::AlignCenter,
               QStringLiteral("１コマずつ絵をえらんでね"));
    return image;
}

// --- sample1/kao*.bmp: a rolling face ------------------------------------------------------

constexpr int kFaceSteps = 5;
constexpr qreal kFaceRadius = 27;
constexpr qreal kGround = 138;

void drawFace(QPainter& p, QPointF centre, qreal degrees) {
    p.save();
    p.translate(centre);
    // Shadow stays on the ground, it does not turn.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QPointF(0, kFaceRadius + 2), kFaceRadius * 0.9, 4);
    p.rotate(degrees);

    QRadialGradient skin(QPointF(-9, -11), kFaceRadius * 1.5);
    skin.setColorAt(0, QColor(255, 245, 150));
    skin.setColorAt(1, QColor(245, 190, 40));
    p.setPen(QPen(QColor(120, 70, 10), 2.5));
    p.setBrush(skin);
    p.drawEllipse(QPointF(0, 0), kFaceRadius, kFaceRadius);

    // Eyes with a glint, cheeks and a wide smile: which way is up reads at a glance.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(-9, -7), 3.6, 5.5);
    p.drawEllipse(QPointF(9, -7), 3.6, 5.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-8, -9), 1.3, 1.6);
    p.drawEllipse(QPointF(10, -9), 1.3, 1.6);
    p.setBrush(QColor(255, 120, 110, 150));
    p.drawEllipse(QPointF(-16, 5), 5, 3);
    p.drawEllipse(QPointF(16, 5), 5, 3);

    QPainterPath mouth;
    mouth.moveTo(-11, 6);
    mouth.quadTo(0, 21, 11, 6);
    mouth.quadTo(0, 11, -11, 6);
    p.setBrush(QColor(190, 40, 50));
    p.setPen(QPen(QColor(90, 20, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mouth);
    p.restore();
}

QImage face(int step) {
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSky(p, QColor(150, 205, 250), QColor(220, 240, 255));
    drawCloud(p, QPointF(40, 30), 0.8);
    drawCloud(p, QPointF(175, 22), 1.0);

    // Grass with tufts so the motion has something to pass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 190, 90));
    p.drawRect(QRectF(0, kGround, kWidth, kHeight - kGround));
    p.setPen(QPen(QColor(60, 140, 60), 2));
    p.drawLine(QPointF(0, kGround), QPointF(kWidth, kGround));
    for (int x = 8; x < kWidth; x += 31) {
        p.drawLine(QPointF(x, kGround + 12), QPointF(x - 3, kGround + 5));
        p.drawLine(QPointF(x, kGround + 12), QPointF(x + 3, kGround + 5));
    }

    // One full turn over the way across: rolling without slipping covers 2 pi r.
    const qreal travel = 2 * std::numbers::pi * kFaceRadius;
    const qreal startX = (kWidth - travel) / 2;
    const qreal t = qreal(step) / (kFaceSteps - 1);
    const QPointF centre(startX + travel * t, kGround - kFaceRadius - 1);

    // Speed lines behind a face that is moving.
    if (step > 0) {
        p.setPen(QPen(QColor(255, 255, 255, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
        for (int i = -1; i <= 1; ++i) {
            const qreal y = centre.y() + i * 12;
            p.drawLine(QPointF(centre.x() - kFaceRadius - 26 + std::abs(i) * 6, y),
                       QPointF(centre.x() - kFaceRadius - 8, y));
        }
    }
    drawFace(p, centre, 360.0 * t);
    return image;
}

// --- sample2/bird*.bmp: a bird flying across ------------------------------------------------

constexpr int kBirdSteps = 13;

// A wing hinged at the shoulder, drawn raised; a negative angle swings it down behind.
void drawWing(QPainter& p, qreal angle, QColor colour) {
    p.save();
    p.rotate(angle);
    QPainterPath wing;
    wing.moveTo(6, 0);
    wing.cubicTo(2, -14, -14, -34, -30, -40);
    // Feather tips along the trailing edge.
    wing.lineTo(-26, -31);
    wing.lineTo(-33, -30);
    wing.lineTo(-24, -22);
    wing.lineTo(-30, -19);
    wing.lineTo(-19, -13);
    wing.lineTo(-22, -8);
    wing.cubicTo(-12, -4, -4, 2, 6, 0);
    p.setPen(QPen(colour.darker(170), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(wing);
    p.restore();
}

// Wing angle for each step: up, level, down, level, ... so every picture differs.
qreal wingAngle(int step) {
    static constexpr qreal cycle[] = {10, -45, -100, -45};
    return cycle[step % 4];
}

void drawBird(QPainter& p, QPointF at, int step) {
    const QColor body(70, 130, 220);
    const QColor wing(50, 100, 200);
    const qreal angle = wingAngle(step);
    p.save();
    p.translate(at);
    // Tilt a little nose-up on the down stroke.
    p.rotate(step % 4 == 2 ? -6 : 0);

    // Far wing, behind the body and darker.
    p.save();
    p.translate(-2, -4);
    p.scale(0.8, 0.8);
    drawWing(p, angle - 8, wing.darker(130));
    p.restore();

    // Tail.
    QPainterPath tail;
    tail.moveTo(-14, -2);
    tail.lineTo(-32, -10);
    tail.lineTo(-30, 0);
    tail.lineTo(-33, 8);
    tail.lineTo(-14, 4);
    p.setPen(QPen(body.darker(170), 1.5));
    p.setBrush(body.darker(115));
    p.drawPath(tail);

    // Body with a pale belly, head, beak and eye.
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), 19, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 240, 255));
    p.drawEllipse(QPointF(3, 4), 12, 5);
    p.setPen(QPen(body.darker(170), 1.5));
    p.setBrush(body);
    p.drawEllipse(QPointF(17, -6), 9, 8.5);
    QPainterPath beak;
    beak.moveTo(24, -9);
    beak.lineTo(35, -5);
    beak.lineTo(24, -2);
    beak.closeSubpath();
    p.setBrush(QColor(250, 170, 40));
    p.setPen(QPen(QColor(170, 100, 20), 1.2));
    p.drawPath(beak);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(19, -8), 3, 3);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(20, -8), 1.7, 1.9);

    // Near wing, over the body.
    p.translate(2, -3);
    drawWing(p, angle, wing);
    p.restore();
}

QImage bird(int step) {
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSky(p, QColor(95, 170, 240), QColor(200, 230, 255));

    // Sun and clouds; the clouds drift back slowly so the sky seems to pass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    p.drawEllipse(QPointF(218, 28), 15, 15);
    const qreal drift = -1.5 * step;
    drawCloud(p, QPointF(60 + drift, 34), 1.0);
    drawCloud(p, QPointF(160 + drift, 62), 0.7);
    drawCloud(p, QPointF(120 + drift, 112), 0.9);

    // Hills far below.
    QPainterPath hills;
    hills.moveTo(0, kHeight);
    hills.lineTo(0, 140);
    hills.cubicTo(60, 120, 100, 150, 160, 138);
    hills.cubicTo(200, 130, 230, 135, kWidth, 128);
    hills.lineTo(kWidth, kHeight);
    hills.closeSubpath();
    p.setBrush(QColor(100, 180, 100));
    p.drawPath(hills);

    // Across the picture on a gently rising, bobbing path; the body lifts on the down stroke.
    const qreal t = qreal(step) / (kBirdSteps - 1);
    const qreal x = 48 + 150 * t;
    const qreal y = 95 - 30 * t + 6 * std::sin(t * 2 * std::numbers::pi) +
                    (step % 4 == 2   ? -3
                     : step % 4 == 0 ? 3
                                     : 0);
    drawBird(p, QPointF(x, y), step);
    return image;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("data");
    const QDir dir(out);

    bool ok = save(opening(), dir.filePath(QStringLiteral("opening.bmp")));
    for (int i = 0; i < kFaceSteps; ++i) {
        ok &= save(face(i), dir.filePath(QStringLiteral("sample1/kao%1.bmp").arg(i + 1)));
    }
    for (int i = 0; i < kBirdSteps; ++i) {
        ok &= save(bird(i), dir.filePath(QStringLiteral("sample2/bird%1.bmp").arg(i + 1)));
    }
    return ok ? 0 : 1;
}
