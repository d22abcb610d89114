// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/mainwindow.h"

#include "animation/animationstate.h"
#include "animation/picturecache.h"
#include "platform/platform.h"
#include "transactions/openfiles.h"
#include "transactions/pickload.h"
#include "windows/animationeditor.h"
#include "windows/animationsaver.h"
#include "windows/appicon.h"
#include "windows/busycursor.h"
#include "windows/cellstrip.h"
#include "windows/cellstripmodel.h"
#include "windows/dialogcontrols.h"
#include "windows/frameview.h"
#include "windows/handlerguard.h"
#include "windows/numberlabel.h"
#include "windows/secondarywindows.h"
#include "windows/thumbnails.h"
#include "windows/twips.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <chrono>

namespace pp {

namespace {

// Object names from the window's design: automation, the accessibility tree and the tests find
// the controls by them.
namespace names {
const QString window = QStringLiteral("Form1");
const QString startButton = QStringLiteral("Command1");
const QString stopButton = QStringLiteral("Command2");
const QString counterLabel = QStringLiteral("Label1");
const QString countLabel = QStringLiteral("Label2");
const QString slantLine = QStringLiteral("Line1");
const QString mainMenu = QStringLiteral("m1");
const QString loadMenu = QStringLiteral("m11");
const QString fromStart = QStringLiteral("m1st");
const QString continueItem = QStringLiteral("m1con");
const QString samples = QStringLiteral("m111");
const QString howTo = QStringLiteral("m12");
const QString quit = QStringLiteral("m13");
const QString settingsMenu = QStringLiteral("m2");
const QString countMenu = QStringLiteral("m21");
const QString countItem = QStringLiteral("m211(%1)");
const QString customCountItem = QStringLiteral("m212");
const QString rateMenu = QStringLiteral("m22");
const QString rateItem = QStringLiteral("m221(%1)");
const QString loopItem = QStringLiteral("m23");
const QString extrasMenu = QStringLiteral("m3");
const QString favourites = QStringLiteral("m31");
const QString packageExport = QStringLiteral("m32");
const QString packageLoad = QStringLiteral("m33");
const QString saveAnimation = QStringLiteral("m34");
const QString separator1 = QStringLiteral("haihun1");
const QString separator2 = QStringLiteral("haihun2");
const QString separator3 = QStringLiteral("haihun3");
const QString editMenu = QStringLiteral("menuEdit");
const QString viewMenu = QStringLiteral("menuView");
const QString cellStripItem = QStringLiteral("actionCellStrip");
const QString zoomItems[] = {QStringLiteral("actionZoomFit"), QStringLiteral("actionZoom1"),
                             QStringLiteral("actionZoom2"), QStringLiteral("actionZoom3")};
const QString fullScreenItem = QStringLiteral("actionFullScreen");
const QString keepAspectItem = QStringLiteral("actionKeepAspect");
const QString lightTableItem = QStringLiteral("actionLightTable");
}  // namespace names

// Where the view's choices are kept between runs.
namespace preferences {
const QString cellStrip = QStringLiteral("view/cellStrip");
const QString zoom = QStringLiteral("view/zoom");
const QString fitSize = QStringLiteral("view/fitSize");
const QString fullScreen = QStringLiteral("view/fullScreen");
const QString keepAspect = QStringLiteral("view/keepAspect");
const QString lightTable = QStringLiteral("view/lightTable");
}  // namespace preferences

// The picture area as the window was designed, border included.
constexpr QRect kFrameViewRect = twipsRect(240, 120, 3975, 2535);
// How long a window being resized must rest before the frames are decoded at its new size.
constexpr int kResizeSettleMs = 200;
// In the larger views a frame decoded on another core is painted each tick, and the thread
// that ticks sleeps between ticks beside a core busy decoding; waking it can take a few
// milliseconds there. The last 2 ms before each tick are waited out awake instead: about 5 % of
// a core at 24 frames a second, only in these views.
constexpr std::chrono::milliseconds kLargeViewTickLead(2);

constexpr QColor kNumberColour = bgrColour(0x00FFFFC0);

// The slanting stroke between the frame counter and the cell count.
class LineWidget : public QWidget {
public:
    LineWidget(QPoint from, QPoint to, QWidget* parent) : QWidget(parent) {
        setObjectName(names::slantLine);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(QRect(from, to).normalized().adjusted(0, 0, 1, 1));
        // Kept relative to the widget, which moves with the picture area.
        from_ = from - pos();
        to_ = to - pos();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawLine(from_, to_);
    }

private:
    QPoint from_;
    QPoint to_;
};

QLabel* makeNumberLabel(const QString& name, QRect geometry, QWidget* parent) {
    QLabel* label =
        placeLabel(new NumberLabel(QStringLiteral("0"), parent), name, geometry, kNumberColour);
    // A fixed size: a new text then asks the window for no layout pass, which the frame counter
    // would otherwise do on every tick.
    label->setFixedSize(geometry.size());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

MainWindow::MainWindow(AppContext& context) : context_(context), playback_(context.state, this) {
    setObjectName(names::window);
    setWindowTitle(QStringLiteral("ぽてりこアニメーション"));
    setWindowIcon(appIcon());
    for (std::size_t i = 0; i < counterTexts_.size(); ++i) {
        counterTexts_[i] = QString::number(i);
    }
    context_.playback = &playback_;
    // Pictures, folders and packages dropped from a file manager are opened.
    setAcceptDrops(true);
    buildControls();
    buildMenus();

    const AnimationState& state = context_.state;
    connect(&state, &AnimationState::cellCountChanged, this, &MainWindow::showCount);
    connect(&state, &AnimationState::countMarkChanged, this, &MainWindow::showCountMark);
    connect(&state, &AnimationState::rateMarkChanged, this, &MainWindow::showRateMark);
    connect(&state, &AnimationState::framesChanged, frameView_, &FrameView::showFrames);
    connect(&state, &AnimationState::visibilityChanged, frameView_, &FrameView::showNewFrame);
    connect(&playback_, &Playback::counterChanged, this, &MainWindow::showCounter);
    connect(&playback_, &Playback::playingChanged, this, &MainWindow::enableStart);
    connect(&playback_, &Playback::loopChanged, loopItem_, &QAction::setChecked);
    connect(saver_, &AnimationSaver::finished, this, &MainWindow::enableStart);
    connect(frameView_, &FrameView::wheelSteps, this, &MainWindow::stepBy);
    connect(cache_, &PictureCache::pictureReady, frameView_, &FrameView::showDecoded);
}

MainWindow::~MainWindow() {
    context_.playback = nullptr;
}

void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    clientSize_ = twipsSize(4440, 3330);
    client->setFixedSize(clientSize_);
    setCentralWidget(client);
    client_ = client;
    // The picture area and the controls follow the client's size in the views that let it
    // change (fit to the window, full screen).
    client_->installEventFilter(this);

    frameView_ = new FrameView(context_.state, playback_, client);
    frameView_->setGeometry(kFrameViewRect);
    cache_ = new PictureCache(context_.platform, context_.state, playback_,
                              context_.workers.background(), this);
    resizeSettle_.setSingleShot(true);
    resizeSettle_.setInterval(kResizeSettleMs);
    connect(&resizeSettle_, &QTimer::timeout, this, &MainWindow::updateCacheTarget);

    startButton_ = makeButton(client, names::startButton, QStringLiteral("開始"),
                              twipsRect(600, 2760, 1095, 495));
    stopButton_ = makeButton(client, names::stopButton, QStringLiteral("ストップ！"),
                             twipsRect(2040, 2760, 1095, 495));
    setTabOrder(startButton_, stopButton_);

    counterLabel_ = makeNumberLabel(names::counterLabel, twipsRect(3360, 2760, 375, 255), client);
    auto* line = new LineWidget(QPoint(px(3960), px(2760)), QPoint(px(3720), px(3120)), client);
    countLabel_ = makeNumberLabel(names::countLabel, twipsRect(3960, 2880, 375, 255), client);
    // Under a larger picture area the buttons keep their place from its left edge, the counter
    // and the count theirs from its right edge.
    for (QWidget* w : {static_cast<QWidget*>(startButton_), static_cast<QWidget*>(stopButton_)}) {
        controls_.push_back({w, w->pos(), false});
    }
    for (QWidget* w : {static_cast<QWidget*>(counterLabel_), static_cast<QWidget*>(line),
                       static_cast<QWidget*>(countLabel_)}) {
        controls_.push_back({w, w->pos(), true});
    }

    on(startButton_, &QPushButton::clicked, &MainWindow::startPlayback);
    on(stopButton_, &QPushButton::clicked, &MainWindow::stopPlayback);

    // The cell strip lies under the controls, hidden until 「セル一覧」 shows it.
    thumbnails_ = new Thumbnails(CellStrip::thumbnailSize(), context_.workers.background(), this);
    stripModel_ = new CellStripModel(context_.state, *thumbnails_, this);
    strip_ = new CellStrip(*stripModel_, client);
    strip_->setGeometry(0, clientSize_.height(), clientSize_.width(), CellStrip::kHeight);
    strip_->hide();
    editor_ = new AnimationEditor(context_, playback_, *strip_, *stripModel_, this);
    addStepKeys();
}

QAction* MainWindow::addItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction* MainWindow::addValueItem(QMenu* menu, QActionGroup* group, const QString& name,
                                  const QString& caption, int value,
                                  void (MainWindow::*handler)(int)) {
    QAction* item = addItem(menu, name, caption);
    item->setCheckable(true);
    item->setData(value);
    if (handler) {
        connectHandler(context_.guard, item, &QAction::triggered, this,
                       [this, handler, value] { (this->*handler)(value); });
    }
    // Added to the group after its handler is connected, so that the group's own reaction to
    // the click (below) comes after the handler's.
    group->addAction(item);
    return item;
}

QMenu* MainWindow::addMenu(QWidget* parent, const QString& name, const QString& caption) {
    QMenu* menu = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(parent)) {
        menu = bar->addMenu(caption);
    } else {
        menu = static_cast<QMenu*>(parent)->addMenu(caption);
    }
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

template <auto window>
void MainWindow::showWindow() {
    (context_.windows->*window).show();
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);

    // The menu tree with each menu's and item's object name (the names automation and the
    // tests find them by) and caption.
    mainMenu_ = addMenu(bar, names::mainMenu, QStringLiteral("メニュー"));
    QMenu* loadMenu = addMenu(mainMenu_, names::loadMenu, QStringLiteral("アニメセルのロード"));
    QAction* fromStart = addItem(loadMenu, names::fromStart, QStringLiteral("はじめから"));
    continueItem_ = addItem(loadMenu, names::continueItem, QStringLiteral("つづきから"));
    QAction* samples = addItem(mainMenu_, names::samples, QStringLiteral("サンプルアニメのロード"));
    mainMenu_->addSeparator()->setObjectName(names::separator1);
    QAction* howTo = addItem(mainMenu_, names::howTo, QStringLiteral("遊び方"));
    mainMenu_->addSeparator()->setObjectName(names::separator2);
    QAction* quit = addItem(mainMenu_, names::quit, QStringLiteral("終了"));

    QMenu* settingsMenu = addMenu(bar, names::settingsMenu, QStringLiteral("設定"));
    QMenu* countMenu = addMenu(settingsMenu, names::countMenu, QStringLiteral("セル枚数"));
    countItems_ = new QActionGroup(this);
    const std::pair<int, const char16_t*> counts[] = {
        {5, u"5枚"}, {10, u"10枚"}, {30, u"３０枚"}, {50, u"５０枚"}};
    for (const auto& [count, caption] : counts) {
        addValueItem(countMenu, countItems_, names::countItem.arg(count),
                     QString::fromUtf16(caption), count, &MainWindow::chooseCountPreset);
    }
    QAction* customCount = addValueItem(countMenu, countItems_, names::customCountItem,
                                        QStringLiteral("自分で決める"), kCustomCountMark, nullptr);
    QMenu* rateMenu = addMenu(settingsMenu, names::rateMenu, QStringLiteral("コマ間隔"));
    rateItems_ = new QActionGroup(this);
    const std::pair<int, const char16_t*> rates[] = {{1, u"1秒間に１コマ"},
                                                     {5, u"１秒間に５コマ"},
                                                     {10, u"１秒間に１０コマ"},
                                                     {24, u"１秒間に２４コマ"}};
    for (const auto& [rate, caption] : rates) {
        addValueItem(rateMenu, rateItems_, names::rateItem.arg(rate), QString::fromUtf16(caption),
                     rate, &MainWindow::chooseRate);
    }
    settingsMenu->addSeparator()->setObjectName(names::separator3);
    loopItem_ = addItem(settingsMenu, names::loopItem, QStringLiteral("ループさせる"));
    loopItem_->setCheckable(true);

    QMenu* extrasMenu = addMenu(bar, names::extrasMenu, QStringLiteral("拡張機能"));
    QAction* favourites =
        addItem(extrasMenu, names::favourites, QStringLiteral("自作セルの登録と読み出し"));
    QAction* packageExport =
        addItem(extrasMenu, names::packageExport, QStringLiteral("コンバート"));
    QAction* packageLoad =
        addItem(extrasMenu, names::packageLoad, QStringLiteral("コンバートファイルのロード"));
    QAction* save =
        addItem(extrasMenu, names::saveAnimation, QStringLiteral("GIFアニメ・動画で保存"));
    saver_ = new AnimationSaver(context_, *frameView_, *save, this);

    editor_->addItems(addMenu(bar, names::editMenu, QStringLiteral("編集")));
    QMenu* viewMenu = addMenu(bar, names::viewMenu, QStringLiteral("表示"));
    stripItem_ = addItem(viewMenu, names::cellStripItem, QStringLiteral("セル一覧"));
    stripItem_->setCheckable(true);
    connect(stripItem_, &QAction::toggled, this, &MainWindow::showCellStrip);
    viewMenu->addSeparator();
    zoomItems_ = new QActionGroup(this);
    const std::pair<int, const char16_t*> zooms[] = {
        {1, u"等倍"}, {2, u"2倍"}, {3, u"3倍"}, {kZoomFit, u"ウィンドウに合わせる"}};
    for (const auto& [zoom, caption] : zooms) {
        addValueItem(viewMenu, zoomItems_, names::zoomItems[zoom], QString::fromUtf16(caption),
                     zoom, &MainWindow::chooseZoom);
    }
    viewMenu->addSeparator();
    fullScreenItem_ = addItem(viewMenu, names::fullScreenItem, QStringLiteral("全画面"));
    fullScreenItem_->setCheckable(true);
    fullScreenItem_->setShortcut(QKeySequence(Qt::Key_F11));
    // Also an action of the window itself: its key must work with the menu bar hidden.
    addAction(fullScreenItem_);
    connect(fullScreenItem_, &QAction::toggled, this, &MainWindow::showFullScreenView);
    leaveFullScreen_ = new QAction(this);
    leaveFullScreen_->setShortcut(QKeySequence(Qt::Key_Escape));
    leaveFullScreen_->setEnabled(false);
    addAction(leaveFullScreen_);
    connect(leaveFullScreen_, &QAction::triggered, fullScreenItem_,
            [this] { fullScreenItem_->setChecked(false); });
    // Full screen hides the buttons: the space bar plays and stops there, as in every player.
    playOrStop_ = new QAction(this);
    playOrStop_->setShortcut(QKeySequence(Qt::Key_Space));
    playOrStop_->setEnabled(false);
    addAction(playOrStop_);
    on(playOrStop_, &QAction::triggered, &MainWindow::playOrStop);
    keepAspectItem_ = addItem(viewMenu, names::keepAspectItem, QStringLiteral("縦横比を保つ"));
    keepAspectItem_->setCheckable(true);
    connect(keepAspectItem_, &QAction::toggled, this, &MainWindow::keepAspect);
    lightTableItem_ = addItem(viewMenu, names::lightTableItem, QStringLiteral("ライトテーブル"));
    lightTableItem_->setCheckable(true);
    connect(lightTableItem_, &QAction::toggled, this, &MainWindow::showLightTable);

    on(mainMenu_, &QMenu::aboutToShow, &MainWindow::updateContinueItem);
    on(fromStart, &QAction::triggered, &MainWindow::loadCellsFromStart);
    on(continueItem_, &QAction::triggered, &MainWindow::continueLoadingCells);
    on(quit, &QAction::triggered, &MainWindow::quitProgram);
    on(loopItem_, &QAction::triggered, &MainWindow::toggleLoop);
    on(samples, &QAction::triggered, &MainWindow::showWindow<&SecondaryWindows::sampleDialog>);
    on(howTo, &QAction::triggered, &MainWindow::showWindow<&SecondaryWindows::howTo>);
    on(customCount, &QAction::triggered,
       &MainWindow::showWindow<&SecondaryWindows::cellCountDialog>);
    on(favourites, &QAction::triggered, &MainWindow::showWindow<&SecondaryWindows::favourites>);
    on(packageExport, &QAction::triggered,
       &MainWindow::showWindow<&SecondaryWindows::packageExport>);
    on(packageLoad, &QAction::triggered, &MainWindow::showWindow<&SecondaryWindows::packageLoad>);
    on(save, &QAction::triggered, &MainWindow::saveAnimation);

    // Qt checks a clicked item of a group before its handler runs; a handler that changed
    // nothing (「自分で決める」 only opens the dialog) or failed leaves the state's mark, shown
    // again here.
    connect(countItems_, &QActionGroup::triggered, this,
            [this] { showCountMark(context_.state.data().countMark); });
    connect(rateItems_, &QActionGroup::triggered, this,
            [this] { showRateMark(context_.state.data().rateMark); });
}

void MainWindow::initialise() {
    // The frame slots are the state's pictures, all made with the state; the view draws them.
    // Pictures are kept at the view's size in device pixels.
    // Whatever size the view was left at, they are kept at the size of the designed area, the
    // larger views drawing from the cache.
    const qreal dpr = devicePixelRatioF();
    const QSize designedArea = kFrameViewRect.size() - QSize(2, 2);
    context_.state.setPictureTarget(PictureTarget{(QSizeF(designedArea) * dpr).toSize(), dpr});
    thumbnails_->setSize((QSizeF(CellStrip::thumbnailSize()) * dpr).toSize());
    const Platform& platform = context_.platform;
    stripItem_->setChecked(platform.preference(preferences::cellStrip, false).toBool());
    int zoom = platform.preference(preferences::zoom, 1).toInt();
    if (zoom < kZoomFit || zoom > 3) {
        zoom = 1;
    }
    keepAspectItem_->setChecked(platform.preference(preferences::keepAspect, false).toBool());
    lightTableItem_->setChecked(platform.preference(preferences::lightTable, false).toBool());
    zoomItems_->actions().at(zoom == kZoomFit ? 3 : zoom - 1)->trigger();
    fullScreenItem_->setChecked(platform.preference(preferences::fullScreen, false).toBool());
    applyViewMode();
    continueItem_->setEnabled(false);
    const AnimationData& d = context_.state.data();
    showCount(d.cellCount);
    showCountMark(d.countMark);
    showRateMark(d.rateMark);
    loopItem_->setChecked(playback_.loopOn());
    enableStart();
    showCounter(playback_.counter());
}

void MainWindow::showCellStrip(bool shown) {
    stripModel_->setShown(shown);
    strip_->setVisible(shown);
    // The strip follows playback once the tick has ended, so that playback's own timing never
    // carries the strip's scrolling; a hidden strip costs the tick nothing, not even the post.
    if (shown) {
        connect(&playback_, &Playback::counterChanged, this, &MainWindow::followFrameOnScreen,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    } else {
        disconnect(&playback_, &Playback::counterChanged, this, &MainWindow::followFrameOnScreen);
    }
    editor_->setStripShown(shown);
    if (shown) {
        followFrameOnScreen(playback_.counter());
    }
    const QSize before = size();
    applyViewMode();
    if (zoom_ == kZoomFit && !fullScreen_ && isVisible()) {
        // A window the user sized keeps its picture area; it grows by the strip.
        resize(before + QSize(0, shown ? CellStrip::kHeight : -CellStrip::kHeight));
    }
    context_.platform.setPreference(preferences::cellStrip, shown);
}

void MainWindow::chooseZoom(int zoom) {
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    if (zoom == kZoomFit && !fullScreen_) {
        // Fitting starts from the size the window was last fitted to, else the one it has.
        const QSize remembered =
            context_.platform.preference(preferences::fitSize, QSize()).toSize();
        applyViewMode();
        if (remembered.isValid()) {
            resize(remembered);
        }
    } else {
        applyViewMode();
    }
    context_.platform.setPreference(preferences::zoom, zoom);
}

void MainWindow::showFullScreenView(bool on) {
    if (on == fullScreen_) {
        return;
    }
    fullScreen_ = on;
    leaveFullScreen_->setEnabled(on);
    playOrStop_->setEnabled(on);
    applyViewMode();
    context_.platform.setPreference(preferences::fullScreen, on);
}

void MainWindow::playOrStop() {
    if (playback_.isPlaying()) {
        stopPlayback();
    } else if (startButton_->isEnabled()) {
        startPlayback();
    }
}

void MainWindow::keepAspect(bool keep) {
    frameView_->setKeepAspect(keep);
    updateCacheTarget();
    context_.platform.setPreference(preferences::keepAspect, keep);
}

void MainWindow::showLightTable(bool on) {
    frameView_->setLightTable(on);
    context_.platform.setPreference(preferences::lightTable, on);
}

void MainWindow::applyViewMode() {
    const bool stripShown = stripItem_->isChecked() && !fullScreen_;
    const QSize stripSpace(0, stripShown ? CellStrip::kHeight : 0);
    menuBar()->setVisible(!fullScreen_);
    for (const Placed& c : controls_) {
        c.widget->setVisible(!fullScreen_);
    }
    strip_->setVisible(stripShown);
    frameView_->setFullScreen(fullScreen_);
    if (fullScreen_) {
        client_->setMinimumSize(0, 0);
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // The window's size hints must say it can grow before the window manager is asked:
        // many refuse to fill the screen with a window of fixed size.
        layout()->activate();
        setWindowState(windowState() | Qt::WindowFullScreen);
        // Where no window manager fills the screen for it (a bare X server, a kiosk), the window
        // does so itself; a window manager's own full screen has the same geometry.
        if (QScreen* s = screen(); s != nullptr && isVisible()) {
            setGeometry(s->geometry());
        }
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        if (zoom_ == kZoomFit) {
            client_->setMinimumSize(clientSize_ + stripSpace);
            client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
            const QSize grow = kFrameViewRect.size() * (zoom_ - 1);
            client_->setFixedSize(clientSize_ + grow + stripSpace);
        }
    }
    placeControls();
    if (!fullScreen_ && zoom_ != kZoomFit) {
        adjustSize();
    }
    if (fullScreen_) {
        // The screen's size arrives with the window manager's resize, which settles the cache.
        resizeSettle_.start();
    } else {
        updateCacheTarget();
    }
}

void MainWindow::placeControls() {
    const QSize designed = kFrameViewRect.size();
    if (fullScreen_) {
        frameView_->setGeometry(client_->rect());
        return;
    }
    const int stripHeight = strip_->isVisibleTo(this) ? CellStrip::kHeight : 0;
    const QSize area = zoom_ == kZoomFit
                           ? (client_->size() - (clientSize_ - designed) - QSize(0, stripHeight))
                                 .expandedTo(designed)
                           : designed * zoom_;
    const QSize grow = area - designed;
    frameView_->setGeometry(QRect(kFrameViewRect.topLeft(), area));
    for (const Placed& c : controls_) {
        c.widget->move(c.designed + QPoint(c.followsRight ? grow.width() : 0, grow.height()));
    }
    strip_->setGeometry(0, clientSize_.height() + grow.height(), clientSize_.width() + grow.width(),
                        CellStrip::kHeight);
}

void MainWindow::updateCacheTarget() {
    resizeSettle_.stop();
    const qreal dpr = devicePixelRatioF();
    const QSize area = (QSizeF(frameView_->pictureArea()) * dpr).toSize();
    const bool keep = keepAspectItem_->isChecked();
    if (area == context_.state.pictureTarget().devicePixels && !keep) {
        // The designed size: the small pictures are the frames, and the cache is let go.
        frameView_->setCache(nullptr);
        cache_->setTarget(PictureTarget{});
        playback_.setPunctualLead(std::chrono::nanoseconds::zero());
    } else {
        cache_->setTarget(PictureTarget{area, dpr, keep});
        frameView_->setCache(cache_);
        playback_.setPunctualLead(kLargeViewTickLead);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        placeControls();
        if (frameView_->cache() != nullptr || zoom_ == kZoomFit || fullScreen_) {
            // Decoding every frame again on each step of a drag would waste the workers.
            resizeSettle_.start();
        }
        if (zoom_ == kZoomFit && !fullScreen_ && isVisible()) {
            context_.platform.setPreference(preferences::fitSize, size());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::addStepKeys() {
    // Keys of the whole window: they step through the frames wherever the focus is.
    const std::pair<QKeySequence, void (MainWindow::*)()> keys[] = {
        {QKeySequence(Qt::Key_Left), &MainWindow::stepBack},
        {QKeySequence(Qt::Key_Right), &MainWindow::stepOn},
        {QKeySequence(Qt::Key_Home), &MainWindow::showFirstFrame},
        {QKeySequence(Qt::Key_End), &MainWindow::showLastFrame},
    };
    for (const auto& [key, handler] : keys) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        on(action, &QAction::triggered, handler);
    }
}

void MainWindow::stepBy(int delta) {
    editor_->stepBy(delta);
}

void MainWindow::stepBack() {
    editor_->stepBy(-1);
}

void MainWindow::stepOn() {
    editor_->stepBy(1);
}

void MainWindow::showFirstFrame() {
    editor_->showFirstFrame();
}

void MainWindow::showLastFrame() {
    editor_->showLastFrame();
}

void MainWindow::followFrameOnScreen(int counter) {
    strip_->followFrame(counter - 1);
}

void MainWindow::showCount(int count) {
    countLabel_->setText(QString::number(count));
}

void MainWindow::showCountMark(int mark) {
    for (QAction* item : countItems_->actions()) {
        item->setChecked(item->data().toInt() == mark);
    }
}

void MainWindow::showRateMark(int rate) {
    for (QAction* item : rateItems_->actions()) {
        item->setChecked(item->data().toInt() == rate);
    }
}

void MainWindow::enableStart() {
    // A start during a save would play what is being written, under its progress dialog.
    startButton_->setEnabled(!playback_.isPlaying() && !saver_->isSaving());
}

void MainWindow::showCounter(int counter) {
    // Marked dirty with a region made once, the label finds its own repaint request already
    // pending and builds no region on every tick.
    if (counterRegion_.boundingRect() != counterLabel_->rect()) {
        counterRegion_ = QRegion(counterLabel_->rect());
    }
    counterLabel_->update(counterRegion_);
    if (counter >= 0 && counter < int(counterTexts_.size())) {
        counterLabel_->setText(counterTexts_[std::size_t(counter)]);
    } else {
        counterLabel_->setText(QString::number(counter));
    }
}

void MainWindow::updateContinueItem() {
    continueItem_->setEnabled(context_.state.canContinueLoad());
}

void MainWindow::loadCellsFromStart() {
    startPickLoad(context_.state);
    continueItem_->setEnabled(true);
    context_.windows->cellPicker.show();
}

void MainWindow::continueLoadingCells() {
    continuePickLoad(context_.state);
    context_.windows->cellPicker.show();
}

void MainWindow::chooseCountPreset(int count) {
    context_.guard.recordStep(QStringLiteral("セル枚数"));
    context_.state.choosePresetCount(count);
}

void MainWindow::chooseRate(int rate) {
    context_.guard.recordStep(QStringLiteral("コマ間隔"));
    context_.state.chooseRate(rate);
}

void MainWindow::quitProgram() {
    close();
}

void MainWindow::startPlayback() {
    playback_.start();
}

void MainWindow::stopPlayback() {
    playback_.stop();
}

void MainWindow::toggleLoop() {
    playback_.toggleLoop();
}

void MainWindow::saveAnimation() {
    saver_->chooseFileAndSave();
    enableStart();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the whole program at once, nothing is saved and nothing is
    // asked.
    event->accept();
    playback_.halt();
    context_.platform.quit();
}

namespace {

// The local files a drag carries, in its order; empty when it carries none.
QStringList localFiles(const QMimeData* data) {
    QStringList files;
    if (data && data->hasUrls()) {
        for (const QUrl& url : data->urls()) {
            if (url.isLocalFile()) {
                files << url.toLocalFile();
            }
        }
    }
    return files;
}

}  // namespace

Status MainWindow::openFiles(const QStringList& inputs,
                             const std::function<void(const QString&)>& echo) {
    Status result;
    context_.guard.run([&] {
        context_.guard.recordStep(QStringLiteral("ファイルを開く"));
        playback_.stop();
        {
            const BusyCursor busy;
            result = pp::openFiles(context_.platform, context_.state, inputs);
        }
        if (!result.ok()) {
            // Nothing has changed; the message is the guard's own.
            if (echo) {
                echo(HandlerGuard::messageText(result.error()));
            }
            context_.guard.showError(result.error());
        }
    });
    return result;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!localFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // A failure has been shown already.
    (void)openFiles(files);
}

}  // namespace pp
