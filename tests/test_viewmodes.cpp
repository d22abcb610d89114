// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The choices of 「表示」 without a window: the geometry each asks for, and what is kept between
// runs.
#include "platform/testing/testplatform.h"
#include "windows/viewmodes.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace pp;

namespace {

// Strip height handed to every ViewModes here; it shows up as the 92 added to minimum heights (222
// + 92 = 314) and as every strip rectangle's height.
constexpr int kStrip = 92;

// One geometry row's picks; the defaults match a first start: 1x, windowed, no strip.
struct Choices {
    int zoom = 1;
    bool fullScreen = false;
    bool strip = false;
};

// Zoom is set before full screen, matching the order load() signals in, where the fitted size is
// taken before full screen is entered.
void choose(ViewModes& views, const Choices& c) {
    views.setStripShown(c.strip);
    views.setZoom(c.zoom);
    views.setFullScreen(c.fullScreen);
}

// Every signal of the choices, as "name=value" in the order they came.
class Recorder : public QObject {
public:
    // Recorder is the context object of each connection, so recording stops when it is destroyed;
    // construction signals go unrecorded because it is attached after ViewModes is built.
    explicit Recorder(ViewModes& views) {
        connect(&views, &ViewModes::zoomChanged, this, [this](int v) { add("zoom", v); });
        connect(&views, &ViewModes::fullScreenChanged, this,
                [this](bool v) { add("fullScreen", v); });
        connect(&views, &ViewModes::stripShownChanged, this, [this](bool v) { add("strip", v); });
        connect(&views, &ViewModes::keepAspectChanged, this,
                [this](bool v) { add("keepAspect", v); });
        connect(&views, &ViewModes::lightTableChanged, this,
                [this](bool v) { add("lightTable", v); });
    }
    // Cleared by changesAreKeptAndSignalled before each step, so each step compares only its own
    // signals.
    QStringList seen;

private:
    // Bools arrive promoted to int, so true is recorded as "strip=1", not "strip=true".
    void add(const char* name, int value) {
        seen << QStringLiteral("%1=%2").arg(QString::fromLatin1(name)).arg(value);
    }
};

}  // namespace

class TestViewModes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void geometry_data();
    void geometry();
    void decodesAtAreaSize_data();
    void decodesAtAreaSize();
    void loadsWhatWasKept_data();
    void loadsWhatWasKept();
    void changesAreKeptAndSignalled();
};

void TestViewModes::geometry_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<QSize>("client");  // the client's size when it is resizable
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("view");
    QTest::addColumn<QPoint>("start");    // the start button, designed at (40, 184)
    QTest::addColumn<QPoint>("counter");  // the counter, designed at (224, 184), right-aligned
    QTest::addColumn<QRect>("stripRect");
    const int fit = ViewModes::kZoomFit;
    // At 1x the strip rectangle is still placed, directly under the 296x222 minimum at y 222, even
    // though the strip is off.
    QTest::newRow("1x") << 1 << false << false << QSize() << false << QSize(296, 222)
                        << QRect(16, 8, 265, 169) << QPoint(40, 184) << QPoint(224, 184)
                        << QRect(0, 222, 296, kStrip);
    QTest::newRow("1x with the strip")
        << 1 << false << true << QSize() << false << QSize(296, 314) << QRect(16, 8, 265, 169)
        << QPoint(40, 184) << QPoint(224, 184) << QRect(0, 222, 296, kStrip);
    // Each zoom step adds one designed picture to the minimum: 296 + 265 = 561 and 222 + 169 =
    // 391. The start button drops by 169 to y 353, and the right-aligned counter also moves right
    // by 265 to x 489.
    QTest::newRow("2x") << 2 << false << false << QSize() << false << QSize(561, 391)
                        << QRect(16, 8, 530, 338) << QPoint(40, 353) << QPoint(489, 353)
                        << QRect(0, 391, 561, kStrip);
    // 3x: the view is 795x507, three times 265x169. The strip sits at 222 + 338 = 560, and the
    // minimum height is 560 + 92 = 652.
    QTest::newRow("3x with the strip")
        << 3 << false << true << QSize() << false << QSize(826, 652) << QRect(16, 8, 795, 507)
        << QPoint(40, 522) << QPoint(754, 522) << QRect(0, 560, 826, kStrip);
    // Fitted, the 31 and 53 pixel margins of the 1x layout are kept: 700 − 31 = 669 and 500 − 53 =
    // 447. The start moves to 184 + (447 − 169) = 462, and the counter to 224 + (669 − 265) = 628.
    QTest::newRow("fit") << fit << false << false << QSize(700, 500) << true << QSize(296, 222)
                         << QRect(16, 8, 669, 447) << QPoint(40, 462) << QPoint(628, 462)
                         << QRect(0, 500, 700, kStrip);
    // The strip takes its 92 from the bottom: the view height is 500 − 92 − 53 = 355, and the
    // strip starts at 500 − 92 = 408.
    QTest::newRow("fit with the strip")
        << fit << false << true << QSize(700, 500) << true << QSize(296, 314)
        << QRect(16, 8, 669, 355) << QPoint(40, 370) << QPoint(628, 370)
        << QRect(0, 408, 700, kStrip);
    // Smaller than designed, the area stays as designed.
    QTest::newRow("fit, too small") << fit << false << false << QSize(200, 100) << true
                                    << QSize(296, 222) << QRect(16, 8, 265, 169) << QPoint(40, 184)
                                    << QPoint(224, 184) << QRect(0, 222, 296, kStrip);
    // The picture alone on the whole screen, whatever the zoom; no strip.
    QTest::newRow("full screen from 2x with the strip")
        << 2 << true << true << QSize(1024, 768) << true << QSize(0, 0) << QRect(0, 0, 1024, 768)
        << QPoint() << QPoint() << QRect();
}

void TestViewModes::geometry() {
    QFETCH(int, zoom);
    QFETCH(bool, fullScreen);
    QFETCH(bool, strip);
    QFETCH(QSize, client);
    QFETCH(bool, resizable);
    QFETCH(QSize, minimum);
    TestPlatform platform;
    ViewModes views(platform, kStrip, nullptr);
    choose(views, {zoom, fullScreen, strip});
    // The strip is asked for but hidden in full screen, so visibility needs both flags.
    QCOMPARE(views.stripVisible(), strip && !fullScreen);
    QCOMPARE(views.clientResizable(), resizable);
    QCOMPARE(views.clientMinimum(), minimum);
    // A fixed client is its minimum.
    const ViewModes::Placement placed = views.place(resizable ? client : minimum);
    QTEST(placed.view, "view");
    if (!fullScreen) {
        // The second argument marks right alignment: false keeps x at 40, while true shifts the
        // counter with the view's extra width.
        QTEST(placed.control(QPoint(40, 184), false), "start");
        QTEST(placed.control(QPoint(224, 184), true), "counter");
        // Skipped in full screen, whose row expects null points and an empty strip rectangle.
        QTEST(placed.strip, "stripRect");
    }
}

// Rows separate device pixel ratio from area. A dpr of 1.5 at the designed size does not decode,
// while one pixel of extra width, or kept proportions, does.
void TestViewModes::decodesAtAreaSize_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<bool>("keepAspect");
    QTest::addColumn<bool>("decodes");
    const QSize designed = ViewModes::designedPictureArea();
    QTest::newRow("designed") << designed << 1.0 << false << false;
    QTest::newRow("designed, scaled") << designed << 1.5 << false << false;
    QTest::newRow("designed, proportions kept") << designed << 1.0 << true << true;
    QTest::newRow("a pixel wider") << designed + QSize(1, 0) << 1.0 << false << true;
    QTest::newRow("2x, scaled") << designed * 2 << 1.5 << false << true;
}

void TestViewModes::decodesAtAreaSize() {
    QFETCH(QSize, area);
    QFETCH(qreal, dpr);
    QFETCH(bool, keepAspect);
    QFETCH(bool, decodes);
    TestPlatform platform;
    ViewModes views(platform, kStrip, nullptr);
    // Must come before the query, since the designed-size row with kept proportions expects
    // decoding.
    views.setKeepAspect(keepAspect);
    QCOMPARE(views.decodesAtAreaSize(area, dpr), decodes);
    // Ticks are waited for awake only beside the decoding.
    QCOMPARE(ViewModes::tickLead(decodes) > std::chrono::nanoseconds::zero(), decodes);
}

// Signals come only for values that differ from the defaults. The "as at a first start" row stores
// zoom 1 and no strip and expects none. Zooms of 7 and −1 are ignored without a signal and leave
// 1x.
void TestViewModes::loadsWhatWasKept_data() {
    QTest::addColumn<QVariantMap>("kept");
    QTest::addColumn<QStringList>("signalled");
    QTest::addColumn<int>("zoom");
    QTest::newRow("first start") << QVariantMap{} << QStringList{} << 1;
    QTest::newRow("as at a first start")
        << QVariantMap{{"view/zoom", 1}, {"view/cellStrip", false}} << QStringList{} << 1;
    QTest::newRow("everything on, fitted")
        << QVariantMap{{"view/zoom", 0},
                       {"view/cellStrip", true},
                       {"view/fullScreen", true},
                       {"view/keepAspect", true},
                       {"view/lightTable", true}}
        // A fitted window takes its size before the full screen is entered.
        << QStringList{"strip=1", "keepAspect=1", "lightTable=1", "zoom=0", "fullScreen=1"} << 0;
    QTest::newRow("3x") << QVariantMap{{"view/zoom", 3}} << QStringList{"zoom=3"} << 3;
    QTest::newRow("a zoom the menu has not") << QVariantMap{{"view/zoom", 7}} << QStringList{} << 1;
    QTest::newRow("a negative zoom") << QVariantMap{{"view/zoom", -1}} << QStringList{} << 1;
}

void TestViewModes::loadsWhatWasKept() {
    QFETCH(QVariantMap, kept);
    QFETCH(int, zoom);
    TestPlatform platform;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        // Preferences are seeded before construction, so the only thing that can pick them up is
        // the explicit load() below.
        platform.setPreference(it.key(), it.value());
    }
    ViewModes views(platform, kStrip, nullptr);
    Recorder recorder(views);
    views.load();
    QTEST(recorder.seen, "signalled");
    QCOMPARE(views.zoom(), zoom);
    // Missing keys are compared against false, the same default the row "first start" relies on.
    QCOMPARE(views.stripShown(), kept.value("view/cellStrip", false).toBool());
    QCOMPARE(views.fullScreen(), kept.value("view/fullScreen", false).toBool());
    // Loading writes nothing back.
    QCOMPARE(QVariantMap(platform.preferences), kept);
}

// Steps share one ViewModes and run in order, so each one depends on the state left by the ones
// before it. For example, the fitted-size step only stores because the "fit" step came first.
void TestViewModes::changesAreKeptAndSignalled() {
    TestPlatform platform;
    ViewModes views(platform, kStrip, nullptr);
    Recorder recorder(views);
    // An empty key means the preferences must come out unchanged. Otherwise exactly that one key
    // may be added or changed.
    struct Step {
        const char* what;
        std::function<void()> act;
        QStringList signalled;  // empty: nothing changed, nothing written
        QString key;
        QVariant kept;
    };
    // Window resizes never signal. Only the one while fitted and windowed writes view/fitSize,
    // while the 2x resize and the full-screen 1024x768 one write nothing.
    const Step steps[] = {
        {"2x", [&] { views.setZoom(2); }, {"zoom=2"}, "view/zoom", 2},
        {"2x again", [&] { views.setZoom(2); }, {}, {}, {}},
        {"a zoom the menu has not", [&] { views.setZoom(4); }, {}, {}, {}},
        {"the strip", [&] { views.setStripShown(true); }, {"strip=1"}, "view/cellStrip", true},
        {"proportions",
         [&] { views.setKeepAspect(true); },
         {"keepAspect=1"},
         "view/keepAspect",
         true},
        {"light table",
         [&] { views.setLightTable(true); },
         {"lightTable=1"},
         "view/lightTable",
         true},
        {"light table off",
         [&] { views.setLightTable(false); },
         {"lightTable=0"},
         "view/lightTable",
         false},
        {"a resize at 2x is not remembered",
         [&] { views.windowResized(QSize(640, 480)); },
         {},
         {},
         {}},
        {"fit", [&] { views.setZoom(ViewModes::kZoomFit); }, {"zoom=0"}, "view/zoom", 0},
        {"a fitted window's size",
         [&] { views.windowResized(QSize(640, 480)); },
         {},
         "view/fitSize",
         QSize(640, 480)},
        {"full screen",
         [&] { views.setFullScreen(true); },
         {"fullScreen=1"},
         "view/fullScreen",
         true},
        {"the screen's size is not the fitted one",
         [&] { views.windowResized(QSize(1024, 768)); },
         {},
         {},
         {}},
        {"full screen left",
         [&] { views.setFullScreen(false); },
         {"fullScreen=0"},
         "view/fullScreen",
         false},
    };
    for (const Step& step : steps) {
        // Snapshot per step, so the check below allows one key of difference and no more.
        const QMap<QString, QVariant> before = platform.preferences;
        recorder.seen.clear();
        step.act();
        // The failure message names the step and the signals actually seen, joined by spaces.
        QVERIFY2(recorder.seen == step.signalled,
                 qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(step.what),
                                                         recorder.seen.join(u' '))));
        QMap<QString, QVariant> expected = before;
        if (!step.key.isEmpty()) {
            expected.insert(step.key, step.kept);
        }
        QVERIFY2(platform.preferences == expected, step.what);
    }
    // After full screen is left, the remembered fitted size is still the 640x480 from before, not
    // the screen's 1024x768.
    QCOMPARE(views.fitSize(), QSize(640, 480));
}

// Runs the slots under a QCoreApplication, so nothing tested here may need a window.
QTEST_GUILESS_MAIN(TestViewModes)
#include "test_viewmodes.moc"
