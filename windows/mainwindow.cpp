// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include "animationsaver.h"
#include "animationstate.h"
#include "appicon.h"
#include "busycursor.h"
#include "dialogcontrols.h"
#include "frameview.h"
#include "handlerguard.h"
#include "numberlabel.h"
#include "openfiles.h"
#include "platform.h"
#include "secondarywindows.h"
#include "twips.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>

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
}  // namespace names

constexpr QColor kNumberColour = bgrColour(0x00FFFFC0);

// The slanting stroke between the frame counter and the cell count.
class LineWidget : public QWidget {
public:
    LineWidget(QPoint from, QPoint to, QWidget* parent) : QWidget(parent), from_(from), to_(to) {
        setObjectName(names::slantLine);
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

    startButton_ = makeButton(client, names::startButton, QStringLiteral("開始"),
                              twipsRect(600, 2760, 1095, 495));
    stopButton_ = makeButton(client, names::stopButton, QStringLiteral("ストップ！"),
                             twipsRect(2040, 2760, 1095, 495));
    setTabOrder(startButton_, stopButton_);

    counterLabel_ = makeNumberLabel(names::counterLabel, twipsRect(3360, 2760, 375, 255), client);
    new LineWidget(QPoint(px(3960), px(2760)), QPoint(px(3720), px(3120)), client);
    countLabel_ = makeNumberLabel(names::countLabel, twipsRect(3960, 2880, 375, 255), client);

    on(startButton_, &QPushButton::clicked, &MainWindow::startPlayback);
    on(stopButton_, &QPushButton::clicked, &MainWindow::stopPlayback);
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

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    SecondaryWindows& windows = *context_.windows;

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
    const std::pair<int, const char16_t*> counts[] = {
        {5, u"5枚"}, {10, u"10枚"}, {30, u"３０枚"}, {50, u"５０枚"}};
    for (const auto& [count, caption] : counts) {
        QAction* item =
            addItem(countMenu, names::countItem.arg(count), QString::fromUtf16(caption));
        item->setCheckable(true);
        countItems_.insert(count, item);
        on(item, &QAction::triggered, [this, n = count] { chooseCountPreset(n); });
    }
    customCountItem_ = addItem(countMenu, names::customCountItem, QStringLiteral("自分で決める"));
    customCountItem_->setCheckable(true);
    QMenu* rateMenu = addMenu(settingsMenu, names::rateMenu, QStringLiteral("コマ間隔"));
    const std::pair<int, const char16_t*> rates[] = {{1, u"1秒間に１コマ"},
                                                     {5, u"１秒間に５コマ"},
                                                     {10, u"１秒間に１０コマ"},
                                                     {24, u"１秒間に２４コマ"}};
    for (const auto& [rate, caption] : rates) {
        QAction* item = addItem(rateMenu, names::rateItem.arg(rate), QString::fromUtf16(caption));
        item->setCheckable(true);
        rateItems_.insert(rate, item);
        on(item, &QAction::triggered, [this, r = rate] { chooseRate(r); });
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
    QAction* saveAnimation =
        addItem(extrasMenu, names::saveAnimation, QStringLiteral("GIFアニメで保存"));
    saver_ = std::make_unique<AnimationSaver>(context_, *frameView_, *saveAnimation);

    on(mainMenu_, &QMenu::aboutToShow, &MainWindow::updateContinueItem);
    on(fromStart, &QAction::triggered, [this] { loadCellsFromStart(); });
    on(continueItem_, &QAction::triggered, [this] { continueLoadingCells(); });
    on(quit, &QAction::triggered, [this] { quitProgram(); });
    on(loopItem_, &QAction::triggered, [this] { toggleLoop(); });
    on(samples, &QAction::triggered, [&windows] { windows.sampleDialog.show(); });
    on(howTo, &QAction::triggered, [&windows] { windows.howTo.show(); });
    on(customCountItem_, &QAction::triggered, [&windows] { windows.cellCountDialog.show(); });
    on(favourites, &QAction::triggered, [&windows] { windows.favourites.show(); });
    on(packageExport, &QAction::triggered, [&windows] { windows.packageExport.show(); });
    on(packageLoad, &QAction::triggered, [&windows] { windows.packageLoad.show(); });
    on(saveAnimation, &QAction::triggered, [this] { saver_->chooseFileAndSave(); });
    connect(saver_.get(), &AnimationSaver::finished, this, &MainWindow::refresh);

    // Qt flips a checkable item's mark on its own; once the handler has run, the marks show the
    // state's again.
    for (QAction* item : bar->findChildren<QAction*>()) {
        if (!item->menu() && !item->isSeparator()) {
            connect(item, &QAction::triggered, this, &MainWindow::refresh);
        }
    }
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
    // A start during a save would play what is being written, under its progress dialog.
    startButton_->setEnabled(!playback_.isPlaying() && !(saver_ && saver_->isSaving()));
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

void MainWindow::toggleLoop() {
    playback_.toggleLoop();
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
        playback_.stop();
        {
            const BusyCursor busy;
            result = pp::openFiles(context_.platform, context_.state, inputs);
        }
        if (!result.ok()) {
            // Nothing has changed; the message is the guard's own.
            const QString text = HandlerGuard::messageText(result.error());
            if (echo) {
                echo(text);
            }
            context_.platform.showMessage(text, HandlerGuard::messageTitle());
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
