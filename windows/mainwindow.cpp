// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include "animationsaver.h"
#include "animationstate.h"
#include "appicon.h"
#include "frameview.h"
#include "handlerguard.h"
#include "numberlabel.h"
#include "platform.h"
#include "secondarywindows.h"
#include "twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

namespace pp {

namespace {

// The slanting stroke between the frame counter and the cell count.
class LineWidget : public QWidget {
public:
    LineWidget(QPoint from, QPoint to, QWidget* parent) : QWidget(parent), from_(from), to_(to) {
        setObjectName(QStringLiteral("Line1"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(QRect(from, to).normalized().adjusted(0, 0, 1, 1));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawLine(from_ - pos(), to_ - pos());
    }

private:
    QPoint from_;
    QPoint to_;
};

QLabel* makeNumberLabel(const QString& name, QRect geometry, QWidget* parent) {
    auto* label = new NumberLabel(QStringLiteral("0"), parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // A fixed size: a new text then asks the window for no layout pass, which the frame counter
    // would otherwise do on every tick.
    label->setFixedSize(geometry.size());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xFF));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

}  // namespace

MainWindow::MainWindow(AppContext& context) : context_(context), playback_(context.state, this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ぽてりこアニメーション"));
    setWindowIcon(appIcon());
    for (std::size_t i = 0; i < counterTexts_.size(); ++i) {
        counterTexts_[i] = QString::number(i);
    }
    context_.playback = &playback_;
    buildControls();
    buildMenus();

    connect(&context_.state, &AnimationState::changed, this, &MainWindow::refresh);
    connect(&context_.state, &AnimationState::visibilityChanged, frameView_,
            &FrameView::showNewFrame);
    connect(&playback_, &Playback::counterChanged, this, &MainWindow::showCounter);
    connect(&playback_, &Playback::modeChanged, this, &MainWindow::refresh);
}

MainWindow::~MainWindow() {
    context_.playback = nullptr;
}

void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsSize(4440, 3330));
    setCentralWidget(client);

    frameView_ = new FrameView(context_.state, client);
    frameView_->setGeometry(twipsRect(240, 120, 3975, 2535));

    startButton_ = new QPushButton(QStringLiteral("開始"), client);
    startButton_->setObjectName(QStringLiteral("Command1"));
    startButton_->setGeometry(twipsRect(600, 2760, 1095, 495));
    stopButton_ = new QPushButton(QStringLiteral("ストップ！"), client);
    stopButton_->setObjectName(QStringLiteral("Command2"));
    stopButton_->setGeometry(twipsRect(2040, 2760, 1095, 495));
    setTabOrder(startButton_, stopButton_);

    counterLabel_ =
        makeNumberLabel(QStringLiteral("Label1"), twipsRect(3360, 2760, 375, 255), client);
    new LineWidget(QPoint(px(3960), px(2760)), QPoint(px(3720), px(3120)), client);
    countLabel_ =
        makeNumberLabel(QStringLiteral("Label2"), twipsRect(3960, 2880, 375, 255), client);

    connectHandler(context_.guard, startButton_, &QPushButton::clicked, this,
                   &MainWindow::startPlayback);
    connectHandler(context_.guard, stopButton_, &QPushButton::clicked, this,
                   &MainWindow::stopPlayback);
}

QAction* MainWindow::addItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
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

template <class Fn>
void MainWindow::onAction(QAction* action, Fn handler) {
    // Qt flips a checkable item's mark on its own; refresh puts the marks back to the state's.
    connect(action, &QAction::triggered, this, [this, handler] {
        context_.guard.run([&] { handler(); });
        refresh();
    });
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    SecondaryWindows& windows = *context_.windows;

    // The menu tree with each menu's and item's object name (the names automation and the
    // tests find them by) and caption.
    mainMenu_ = addMenu(bar, QStringLiteral("m1"), QStringLiteral("メニュー"));
    QMenu* loadMenu =
        addMenu(mainMenu_, QStringLiteral("m11"), QStringLiteral("アニメセルのロード"));
    QAction* fromStart = addItem(loadMenu, QStringLiteral("m1st"), QStringLiteral("はじめから"));
    continueItem_ = addItem(loadMenu, QStringLiteral("m1con"), QStringLiteral("つづきから"));
    QAction* samples =
        addItem(mainMenu_, QStringLiteral("m111"), QStringLiteral("サンプルアニメのロード"));
    mainMenu_->addSeparator()->setObjectName(QStringLiteral("haihun1"));
    QAction* howTo = addItem(mainMenu_, QStringLiteral("m12"), QStringLiteral("遊び方"));
    mainMenu_->addSeparator()->setObjectName(QStringLiteral("haihun2"));
    QAction* quit = addItem(mainMenu_, QStringLiteral("m13"), QStringLiteral("終了"));

    QMenu* settingsMenu = addMenu(bar, QStringLiteral("m2"), QStringLiteral("設定"));
    QMenu* countMenu = addMenu(settingsMenu, QStringLiteral("m21"), QStringLiteral("セル枚数"));
    const std::pair<int, const char16_t*> counts[] = {
        {5, u"5枚"}, {10, u"10枚"}, {30, u"３０枚"}, {50, u"５０枚"}};
    for (const auto& [count, caption] : counts) {
        QAction* item =
            addItem(countMenu, QStringLiteral("m211(%1)").arg(count), QString::fromUtf16(caption));
        item->setCheckable(true);
        countItems_.insert(count, item);
        onAction(item, [this, n = count] { chooseCountPreset(n); });
    }
    customCountItem_ = addItem(countMenu, QStringLiteral("m212"), QStringLiteral("自分で決める"));
    customCountItem_->setCheckable(true);
    QMenu* rateMenu = addMenu(settingsMenu, QStringLiteral("m22"), QStringLiteral("コマ間隔"));
    const std::pair<int, const char16_t*> rates[] = {{1, u"1秒間に１コマ"},
                                                     {5, u"１秒間に５コマ"},
                                                     {10, u"１秒間に１０コマ"},
                                                     {24, u"１秒間に２４コマ"}};
    for (const auto& [rate, caption] : rates) {
        QAction* item =
            addItem(rateMenu, QStringLiteral("m221(%1)").arg(rate), QString::fromUtf16(caption));
        item->setCheckable(true);
        rateItems_.insert(rate, item);
        onAction(item, [this, r = rate] { chooseRate(r); });
    }
    settingsMenu->addSeparator()->setObjectName(QStringLiteral("haihun3"));
    loopItem_ = addItem(settingsMenu, QStringLiteral("m23"), QStringLiteral("ループさせる"));
    loopItem_->setCheckable(true);

    QMenu* extrasMenu = addMenu(bar, QStringLiteral("m3"), QStringLiteral("拡張機能"));
    QAction* favourites =
        addItem(extrasMenu, QStringLiteral("m31"), QStringLiteral("自作セルの登録と読み出し"));
    QAction* packageExport =
        addItem(extrasMenu, QStringLiteral("m32"), QStringLiteral("コンバート"));
    QAction* packageLoad =
        addItem(extrasMenu, QStringLiteral("m33"), QStringLiteral("コンバートファイルのロード"));
    QAction* saveAnimation =
        addItem(extrasMenu, QStringLiteral("m34"), QStringLiteral("GIFアニメで保存"));
    saver_ = std::make_unique<AnimationSaver>(context_, *frameView_, *saveAnimation);

    connect(mainMenu_, &QMenu::aboutToShow, this,
            [this] { context_.guard.run([this] { updateContinueItem(); }); });
    onAction(fromStart, [this] { loadCellsFromStart(); });
    onAction(continueItem_, [this] { continueLoadingCells(); });
    onAction(quit, [this] { quitProgram(); });
    onAction(loopItem_, [this] { toggleLoop(); });
    onAction(samples, [&windows] { windows.sampleDialog.show(); });
    onAction(howTo, [&windows] { windows.howTo.show(); });
    onAction(customCountItem_, [&windows] { windows.cellCountDialog.show(); });
    onAction(favourites, [&windows] { windows.favourites.show(); });
    onAction(packageExport, [&windows] { windows.packageExport.show(); });
    onAction(packageLoad, [&windows] { windows.packageLoad.show(); });
    onAction(saveAnimation, [this] { saver_->chooseFileAndSave(); });
}

void MainWindow::initialise() {
    // The frame slots are the state's 500 pictures, all made with the state; the view draws
    // them. Pictures are kept at the view's size in device pixels.
    const qreal dpr = devicePixelRatioF();
    context_.state.setPictureTarget(
        PictureTarget{(QSizeF(frameView_->pictureArea()) * dpr).toSize(), dpr});
    adjustSize();
    continueItem_->setEnabled(false);
    refresh();
    showCounter(playback_.counter());
}

void MainWindow::refresh() {
    const AnimationData& d = context_.state.data();
    countLabel_->setText(QString::number(d.cellCount));
    for (auto it = countItems_.cbegin(); it != countItems_.cend(); ++it) {
        it.value()->setChecked(d.countMark == it.key());
    }
    customCountItem_->setChecked(d.countMark == kCustomCountMark);
    for (auto it = rateItems_.cbegin(); it != rateItems_.cend(); ++it) {
        it.value()->setChecked(d.rateMark == it.key());
    }
    loopItem_->setChecked(playback_.loopOn());
    startButton_->setEnabled(!playback_.isPlaying());
    frameView_->update();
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
    context_.state.setLoadStarted();
    continueItem_->setEnabled(true);
    context_.windows->cellPicker.show();
}

void MainWindow::continueLoadingCells() {
    const int loaded = context_.state.data().loadedCount;
    context_.windows->cellPicker.get().setCounter(loaded + 1);
    context_.state.setPickPos(loaded);
    context_.windows->cellPicker.show();
}

void MainWindow::chooseCountPreset(int count) {
    context_.state.choosePresetCount(count);
}

void MainWindow::chooseRate(int rate) {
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

void MainWindow::advanceFrame() {
    playback_.tick();
}

void MainWindow::toggleLoop() {
    playback_.toggleLoop();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the whole program at once, nothing is saved and nothing is
    // asked.
    event->accept();
    playback_.timer().stop();
    context_.platform.quit();
}

}  // namespace pp
