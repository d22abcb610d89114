// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/mainwindow.h"

#include "animation/animationstate.h"
#include "animation/picturecache.h"
#include "platform/platform.h"
#include "platform/workpools.h"
#include "transactions/keeper.h"
#include "transactions/keptfile.h"
#include "transactions/languages.h"
#include "transactions/openfiles.h"
#include "transactions/pickload.h"
#include "transactions/recentlist.h"
#include "windows/animationeditor.h"
#include "windows/animationsaver.h"
#include "windows/appicon.h"
#include "windows/busycursor.h"
#include "windows/cellstrip.h"
#include "windows/cellstripmodel.h"
#include "windows/dialogcontrols.h"
#include "windows/drawingcontroller.h"
#include "windows/framestepper.h"
#include "windows/frameview.h"
#include "windows/handlerguard.h"
#include "windows/menutable.h"
#include "windows/numberlabel.h"
#include "windows/secondarywindows.h"
#include "windows/thumbnails.h"
#include "windows/twips.h"
#include "windows/viewmodes.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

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
const QString restoreLast = QStringLiteral("actionRestoreLast");
const QString recentMenu = QStringLiteral("menuRecent");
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
const QString languageMenu = QStringLiteral("menuLanguage");
const QString languageItems[] = {QStringLiteral("actionLanguageAutomatic"),
                                 QStringLiteral("actionLanguageJapanese"),
                                 QStringLiteral("actionLanguageEnglish")};
}  // namespace names

// The picture area as the window was designed, border included.
constexpr QRect kFrameViewRect = ViewModes::kDesignedView;
// How long a window being resized must rest before the frames are decoded at its new size.
constexpr int kResizeSettleMs = 200;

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

NumberLabel* makeNumberLabel(const QString& name, QRect geometry, QWidget* parent,
                             int preparedNumbers = 0) {
    auto* label = new NumberLabel(QStringLiteral("0"), parent, preparedNumbers);
    placeLabel(label, name, geometry, kNumberColour);
    // A fixed size: a new text then asks the window for no layout pass, which the frame counter
    // would otherwise do on every tick.
    label->setFixedSize(geometry.size());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

MainWindow::MainWindow(AppContext& context)
    : context_(context), playback_(context.document.playback()) {
    setObjectName(names::window);
    setWindowIcon(appIcon());
    // Pictures, folders and packages dropped from a file manager are opened.
    setAcceptDrops(true);
    views_ = new ViewModes(context_.platform, CellStrip::kHeight, this);
    buildControls();
    buildMenus();
    addWindowKeys();
    // The menus, the editor's items and the drawing tool bar are made in the language of the
    // moment; the rest is the window's own.
    setOwnTexts();

    // The choice may also be made elsewhere.
    connect(&context_.languages, &Languages::choiceChanged, languageItems_,
            &ChoiceGroup::showCurrent);
    const AnimationState& state = context_.document.state();
    connect(&state, &AnimationState::cellCountChanged, countLabel_, &NumberLabel::showNumber);
    connect(&state, &AnimationState::countMarkChanged, countItems_, &ChoiceGroup::show);
    connect(&state, &AnimationState::rateMarkChanged, rateItems_, &ChoiceGroup::show);
    connect(&state, &AnimationState::framesChanged, frameView_, &FrameView::showFrames);
    connect(&state, &AnimationState::visibilityChanged, frameView_, &FrameView::showNewFrame);
    connect(&playback_, &Playback::counterChanged, counterLabel_, &NumberLabel::showNumber);
    connect(&playback_, &Playback::playingChanged, this, &MainWindow::enableStart);
    connect(&playback_, &Playback::loopChanged, loopItem_, &QAction::setChecked);
    connect(saver_, &AnimationSaver::finished, this, &MainWindow::enableStart);
    connect(cache_, &PictureCache::pictureReady, frameView_, &FrameView::showDecoded);
    // The wheel over the picture area steps as the arrow keys do.
    connectHandler(context_.guard, frameView_, &FrameView::wheelSteps, stepper_,
                   &FrameStepper::stepBy);
    connectHandler(context_.guard, strip_, &QAbstractItemView::clicked, stepper_,
                   &FrameStepper::showItem);

    connect(views_, &ViewModes::stripShownChanged, stripItem_, &QAction::setChecked);
    connect(views_, &ViewModes::stripShownChanged, this, &MainWindow::showCellStrip);
    connect(views_, &ViewModes::zoomChanged, zoomItems_, &ChoiceGroup::show);
    connect(views_, &ViewModes::zoomChanged, this, &MainWindow::showZoom);
    connect(views_, &ViewModes::fullScreenChanged, fullScreenItem_, &QAction::setChecked);
    connect(views_, &ViewModes::fullScreenChanged, this, &MainWindow::fillScreen);
    connect(views_, &ViewModes::keepAspectChanged, keepAspectItem_, &QAction::setChecked);
    connect(views_, &ViewModes::keepAspectChanged, this, &MainWindow::updateCacheTarget);
    connect(views_, &ViewModes::lightTableChanged, lightTableItem_, &QAction::setChecked);
    // The drawing tool bar has followed by now: the controller connected first.
    connect(views_, &ViewModes::drawingOnChanged, this, &MainWindow::applyViewMode);
}

void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ViewModes::kDesignedClient);
    setCentralWidget(client);
    client_ = client;
    // The picture area and the controls follow the client's size in the views that let it
    // change (fit to the window, full screen).
    client_->installEventFilter(this);

    frameView_ = new FrameView(context_.document.state(), playback_, *views_,
                               context_.document.drawings(), client);
    frameView_->setGeometry(kFrameViewRect);
    cache_ = new PictureCache(context_.platform, context_.document.state(), playback_,
                              context_.workers.background(), this);
    resizeSettle_.setSingleShot(true);
    resizeSettle_.setInterval(kResizeSettleMs);
    connect(&resizeSettle_, &QTimer::timeout, this, &MainWindow::updateCacheTarget);

    // Their captions are retranslate()'s.
    startButton_ = makeButton(client, names::startButton, {}, twipsRect(600, 2760, 1095, 495));
    stopButton_ = makeButton(client, names::stopButton, {}, twipsRect(2040, 2760, 1095, 495));
    setTabOrder(startButton_, stopButton_);

    // The frame counter's texts, which change on every tick, are made once.
    counterLabel_ = makeNumberLabel(names::counterLabel, twipsRect(3360, 2760, 375, 255), client,
                                    kSlotCount + 3);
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

    connectHandler(context_.guard, startButton_, &QPushButton::clicked, &playback_,
                   &Playback::start);
    connectHandler(context_.guard, stopButton_, &QPushButton::clicked, &playback_,
                   &Playback::stopAndRewind);

    // The cell strip lies under the controls, hidden until 「セル一覧」 shows it.
    thumbnails_ = new Thumbnails(CellStrip::thumbnailSize(), context_.workers.background(), this);
    stripModel_ = new CellStripModel(context_.document.state(), *thumbnails_, *views_, this);
    strip_ = new CellStrip(*stripModel_, client);
    strip_->setGeometry(views_->place(ViewModes::kDesignedClient).strip);
    strip_->hide();
    editor_ = new AnimationEditor(context_, *strip_, *stripModel_, *views_, this);
    stepper_ = new FrameStepper(playback_, context_.document.state(), context_.guard, this);
    drawing_ = new DrawingController(context_, *views_, *frameView_, *cache_, *stepper_, this);
}

template <auto window>
void MainWindow::showWindow() {
    (context_.windows.*window).show();
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    const AnimationState& state = context_.document.state();
    countItems_ = new ChoiceGroup([&state] { return state.data().countMark; }, this);
    rateItems_ = new ChoiceGroup([&state] { return state.data().rateMark; }, this);
    zoomItems_ = new ChoiceGroup([this] { return views_->zoom(); }, this);
    Languages& languages = context_.languages;
    languageItems_ = new ChoiceGroup([&languages] { return int(languages.choice()); }, this);
    // The handlers of the choices: each item's value given to the one of its group.
    const auto count = [this](int value) { return [this, value] { chooseCountPreset(value); }; };
    const auto rate = [this](int value) { return [this, value] { chooseRate(value); }; };
    const auto zoom = [this](int value) { return [this, value] { views_->setZoom(value); }; };
    const auto language = [&languages](LanguageChoice choice) {
        return [&languages, choice] { languages.setChoice(choice); };
    };
    // A handler of this window.
    const auto call = [this](auto handler) { return [this, handler] { (this->*handler)(); }; };
    ViewModes& views = *views_;
    using namespace names;

    // The menu tree with each menu's and item's object name (the names automation and the
    // tests find them by), caption, handler, shortcut and check mark.
    std::vector<MenuRow> rows = {
        //: The first menu of the menu bar, where the cells are loaded and the program ends.
        MenuRow::menu(0, mainMenu, QT_TR_NOOP("Menu")),
        MenuRow::menu(1, loadMenu, QT_TR_NOOP("Load cells")),
        //: Loads cells into the animation from its first cell.
        MenuRow::item(2, fromStart, QT_TR_NOOP("From the start"),
                      call(&MainWindow::loadCellsFromStart)),
        //: Goes on loading cells after those loaded last.
        MenuRow::item(2, names::continueItem, QT_TR_NOOP("Continue"),
                      call(&MainWindow::continueLoadingCells)),
        MenuRow::item(1, samples, QT_TR_NOOP("Load a sample…"),
                      call(&MainWindow::showWindow<&SecondaryWindows::sampleDialog>)),
        MenuRow::separator(1, separator1),
        MenuRow::item(1, howTo, QT_TR_NOOP("How to play"),
                      call(&MainWindow::showWindow<&SecondaryWindows::howTo>)),
        MenuRow::separator(1, separator2),
        MenuRow::item(1, quit, QT_TR_NOOP("Quit"), [this] { close(); }),

        MenuRow::menu(0, settingsMenu, QT_TR_NOOP("Settings")),
        MenuRow::menu(1, countMenu, QT_TR_NOOP("Cell count")),
        MenuRow::choice(2, countItem.arg(5), QT_TR_NOOP("5 cells"), count(5), countItems_, 5),
        MenuRow::choice(2, countItem.arg(10), QT_TR_NOOP("10 cells"), count(10), countItems_, 10),
        MenuRow::choice(2, countItem.arg(30), QT_TR_NOOP("30 cells"), count(30), countItems_, 30),
        MenuRow::choice(2, countItem.arg(50), QT_TR_NOOP("50 cells"), count(50), countItems_, 50),
        MenuRow::choice(2, customCountItem, QT_TR_NOOP("Custom…"),
                        call(&MainWindow::showWindow<&SecondaryWindows::cellCountDialog>),
                        countItems_, kCustomCountMark),
        MenuRow::menu(1, rateMenu, QT_TR_NOOP("Frame rate")),
        MenuRow::choice(2, rateItem.arg(1), QT_TR_NOOP("1 frame per second"), rate(1), rateItems_,
                        1),
        MenuRow::choice(2, rateItem.arg(5), QT_TR_NOOP("5 frames per second"), rate(5), rateItems_,
                        5),
        MenuRow::choice(2, rateItem.arg(10), QT_TR_NOOP("10 frames per second"), rate(10),
                        rateItems_, 10),
        MenuRow::choice(2, rateItem.arg(24), QT_TR_NOOP("24 frames per second"), rate(24),
                        rateItems_, 24),
        MenuRow::separator(1, separator3),
        //: Plays the animation again and again.
        MenuRow::check(
            1, names::loopItem, QT_TR_NOOP("Loop"), [this] { playback_.toggleLoop(); },
            [this] { return playback_.loopOn(); }),

        MenuRow::menu(0, extrasMenu, QT_TR_NOOP("Extras")),
        MenuRow::item(1, favourites, QT_TR_NOOP("Favourite cells…"),
                      call(&MainWindow::showWindow<&SecondaryWindows::favourites>)),
        MenuRow::item(1, packageExport, QT_TR_NOOP("Convert…"),
                      call(&MainWindow::showWindow<&SecondaryWindows::packageExport>)),
        //: Opens an animation that "Convert…" wrote (a package).
        MenuRow::item(1, packageLoad, QT_TR_NOOP("Load a package…"),
                      call(&MainWindow::showWindow<&SecondaryWindows::packageLoad>)),
        MenuRow::item(1, names::saveAnimation, QT_TR_NOOP("Save as GIF or video…"),
                      call(&MainWindow::saveAnimation)),
        MenuRow::separator(1),
        MenuRow::item(1, restoreLast, QT_TR_NOOP("Open the last animation"),
                      call(&MainWindow::restoreLastAnimation)),
        MenuRow::menu(1, recentMenu, QT_TR_NOOP("Recent animations")),

        // Its items are the editor's.
        MenuRow::menu(0, editMenu, QT_TR_NOOP("Edit")),

        MenuRow::menu(0, viewMenu, QT_TR_NOOP("View")),
        MenuRow::check(
            1, cellStripItem, QT_TR_NOOP("Cell strip"),
            [&views] { views.setStripShown(!views.stripShown()); },
            [&views] { return views.stripShown(); }),
        MenuRow::separator(1),
        MenuRow::choice(1, zoomItems[1], QT_TR_NOOP("Actual size"), zoom(1), zoomItems_, 1),
        MenuRow::choice(1, zoomItems[2], QT_TR_NOOP("Double size"), zoom(2), zoomItems_, 2),
        MenuRow::choice(1, zoomItems[3], QT_TR_NOOP("Triple size"), zoom(3), zoomItems_, 3),
        MenuRow::choice(1, zoomItems[ViewModes::kZoomFit], QT_TR_NOOP("Fit to window"),
                        zoom(ViewModes::kZoomFit), zoomItems_, ViewModes::kZoomFit),
        MenuRow::separator(1),
        MenuRow::check(
            1, fullScreenItem, QT_TR_NOOP("Full screen"),
            [&views] { views.setFullScreen(!views.fullScreen()); },
            [&views] { return views.fullScreen(); }, QKeySequence(Qt::Key_F11)),
        MenuRow::check(
            1, keepAspectItem, QT_TR_NOOP("Keep proportions"),
            [&views] { views.setKeepAspect(!views.keepAspect()); },
            [&views] { return views.keepAspect(); }),
        MenuRow::check(
            1, lightTableItem, QT_TR_NOOP("Light table"),
            [&views] { views.setLightTable(!views.lightTable()); },
            [&views] { return views.lightTable(); }),
        MenuRow::separator(1),
        MenuRow::menu(1, languageMenu, QT_TR_NOOP("Language")),
        //: Follows the desktop's language.
        MenuRow::choice(2, languageItems[0], QT_TR_NOOP("Automatic"),
                        language(LanguageChoice::Automatic), languageItems_,
                        int(LanguageChoice::Automatic)),
    };
    setMenuContext(rows, staticMetaObject.className());
    addToMenu(rows, editMenu, editor_->menuRows());
    // The last two of 「表示」→「言語」, named by ownName() once the tree is made.
    rows.push_back(MenuRow::choice(2, languageItems[1], "", language(LanguageChoice::Japanese),
                                   languageItems_, int(LanguageChoice::Japanese)));
    rows.push_back(MenuRow::choice(2, languageItems[2], "", language(LanguageChoice::English),
                                   languageItems_, int(LanguageChoice::English)));
    for (MenuRow& row : drawing_->menuRows()) {
        rows.push_back(std::move(row));
    }
    menus_ = MenuTree(bar, context_.guard, rows);
    const MenuTree& made = menus_;
    made.value(languageItems[1])->setText(ownName(Language::Japanese));
    made.value(languageItems[2])->setText(ownName(Language::English));

    continueItem_ = made.value(names::continueItem);
    loopItem_ = made.value(names::loopItem);
    stripItem_ = made.value(cellStripItem);
    fullScreenItem_ = made.value(fullScreenItem);
    keepAspectItem_ = made.value(keepAspectItem);
    lightTableItem_ = made.value(lightTableItem);
    on(made.value(mainMenu)->menu(), &QMenu::aboutToShow, &MainWindow::updateContinueItem);
    restoreItem_ = made.value(restoreLast);
    // Another copy of the program may have ended since.
    on(made.value(extrasMenu)->menu(), &QMenu::aboutToShow, &MainWindow::updateRestoreItem);
    recentMenu_ = made.value(recentMenu)->menu();
    on(recentMenu_, &QMenu::aboutToShow, &MainWindow::fillRecentMenu);
    saver_ = new AnimationSaver(context_, *frameView_, *made.value(names::saveAnimation), this);
    editor_->takeItems(made.made());
    drawing_->addToolBar(*this, made.made());
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::retranslate() {
    setOwnTexts();
    menus_.retranslate();
    drawing_->retranslate();
}

void MainWindow::setOwnTexts() {
    const QString name = tr("Poteriko Animation");
    setWindowTitle(name);
    // The name the desktop shows beside the windows' titles and in its lists of programs.
    QGuiApplication::setApplicationDisplayName(name);
    //: Plays the animation.
    startButton_->setText(tr("Start"));
    //: Stops playing the animation.
    stopButton_->setText(tr("Stop!"));
}

void MainWindow::addWindowKeys() {
    // Keys of the whole window, which work wherever the focus is and with the menu bar hidden.
    stepper_->addKeys(this);
    addAction(fullScreenItem_);
    leaveFullScreen_ = new QAction(this);
    leaveFullScreen_->setShortcut(QKeySequence(Qt::Key_Escape));
    leaveFullScreen_->setEnabled(false);
    addAction(leaveFullScreen_);
    connectHandler(context_.guard, leaveFullScreen_, &QAction::triggered, views_,
                   [this] { views_->setFullScreen(false); });
    // Full screen hides the buttons: the space bar plays and stops there, as in every player.
    playOrStop_ = new QAction(this);
    playOrStop_->setShortcut(QKeySequence(Qt::Key_Space));
    playOrStop_->setEnabled(false);
    addAction(playOrStop_);
    on(playOrStop_, &QAction::triggered, &MainWindow::playOrStop);
}

void MainWindow::initialise() {
    // The frame slots are the state's pictures, all made with the state; the view draws them.
    // Pictures are kept at the view's size in device pixels.
    // Whatever size the view was left at, they are kept at the size of the designed area, the
    // larger views drawing from the cache.
    const qreal dpr = devicePixelRatioF();
    context_.document.state().setPictureTarget(
        PictureTarget{(QSizeF(ViewModes::designedPictureArea()) * dpr).toSize(), dpr});
    thumbnails_->setSize((QSizeF(CellStrip::thumbnailSize()) * dpr).toSize());
    views_->load();
    applyViewMode();
    continueItem_->setEnabled(false);
    const AnimationData& d = context_.document.state().data();
    countLabel_->showNumber(d.cellCount);
    countItems_->show(d.countMark);
    rateItems_->show(d.rateMark);
    zoomItems_->show(views_->zoom());
    languageItems_->showCurrent();
    loopItem_->setChecked(playback_.loopOn());
    enableStart();
    counterLabel_->showNumber(playback_.counter());
    updateRestoreItem();
}

void MainWindow::showCellStrip(bool shown) {
    strip_->setVisible(shown);
    // The strip follows playback once the tick has ended, so that playback's own timing never
    // carries the strip's scrolling; a hidden strip costs the tick nothing, not even the post.
    if (shown) {
        connect(&playback_, &Playback::counterChanged, this, &MainWindow::followFrameOnScreen,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    } else {
        disconnect(&playback_, &Playback::counterChanged, this, &MainWindow::followFrameOnScreen);
    }
    if (shown) {
        followFrameOnScreen(playback_.counter());
    }
    const QSize before = size();
    applyViewMode();
    if (views_->zoom() == ViewModes::kZoomFit && !views_->fullScreen() && isVisible()) {
        // A window the user sized keeps its picture area; it grows by the strip.
        resize(before + QSize(0, shown ? CellStrip::kHeight : -CellStrip::kHeight));
    }
}

void MainWindow::showZoom(int zoom) {
    // Fitting starts from the size the window was last fitted to, else the one it has; read
    // before the window is laid out anew, which may resize it.
    const QSize remembered = views_->fitSize();
    applyViewMode();
    if (zoom == ViewModes::kZoomFit && !views_->fullScreen() && remembered.isValid()) {
        resize(remembered);
    }
}

void MainWindow::fillScreen(bool on) {
    if (on) {
        // Where the window is, to come back there: a window manager (or none) puts a window
        // that leaves a full screen wherever it likes.
        normalGeometry_ = isVisible() ? std::optional(geometry()) : std::nullopt;
    }
    leaveFullScreen_->setEnabled(on);
    playOrStop_->setEnabled(on);
    applyViewMode();
    if (!on && normalGeometry_) {
        setGeometry(*normalGeometry_);
        normalGeometry_.reset();
    }
}

void MainWindow::playOrStop() {
    if (playback_.isPlaying()) {
        playback_.stopAndRewind();
    } else if (startButton_->isEnabled()) {
        playback_.start();
    }
}

void MainWindow::applyViewMode() {
    const bool fullScreen = views_->fullScreen();
    menuBar()->setVisible(!fullScreen);
    for (const Placed& c : controls_) {
        c.widget->setVisible(!fullScreen);
    }
    strip_->setVisible(views_->stripVisible());
    if (fullScreen) {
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
        if (views_->clientResizable()) {
            client_->setMinimumSize(views_->clientMinimum());
            client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
            client_->setFixedSize(views_->clientMinimum());
        }
    }
    placeControls();
    if (!views_->clientResizable()) {
        adjustSize();
    }
    if (fullScreen) {
        // The screen's size arrives with the window manager's resize, which settles the cache.
        resizeSettle_.start();
    } else {
        updateCacheTarget();
    }
}

void MainWindow::placeControls() {
    const ViewModes::Placement placement = views_->place(client_->size());
    frameView_->setGeometry(placement.view);
    if (views_->fullScreen()) {
        return;
    }
    for (const Placed& c : controls_) {
        c.widget->move(placement.control(c.designed, c.followsRight));
    }
    strip_->setGeometry(placement.strip);
}

void MainWindow::updateCacheTarget() {
    resizeSettle_.stop();
    const qreal dpr = devicePixelRatioF();
    const QSize area = frameView_->pictureArea();
    const bool decodes = views_->decodesAtAreaSize(area, dpr);
    if (!decodes) {
        // The designed size: the small pictures are the frames, and the cache is let go.
        frameView_->setCache(nullptr);
        cache_->setTarget(PictureTarget{});
    } else {
        cache_->setTarget(PictureTarget{(QSizeF(area) * dpr).toSize(), dpr, views_->keepAspect()});
        frameView_->setCache(cache_);
    }
    playback_.setPunctualLead(ViewModes::tickLead(decodes));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        placeControls();
        if (frameView_->cache() != nullptr || views_->clientResizable()) {
            // Decoding every frame again on each step of a drag would waste the workers.
            resizeSettle_.start();
        }
        if (isVisible()) {
            views_->windowResized(size());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::followFrameOnScreen(int counter) {
    strip_->followFrame(counter - 1);
}

void MainWindow::enableStart() {
    // A start during a save would play what is being written, under its progress dialog.
    startButton_->setEnabled(!playback_.isPlaying() && !saver_->isSaving());
}

void MainWindow::updateContinueItem() {
    continueItem_->setEnabled(context_.document.state().canContinueLoad());
}

void MainWindow::loadCellsFromStart() {
    startPickLoad(context_.document.state());
    continueItem_->setEnabled(true);
    context_.windows.cellPicker.show();
}

void MainWindow::continueLoadingCells() {
    continuePickLoad(context_.document.state());
    context_.windows.cellPicker.show();
}

void MainWindow::chooseCountPreset(int count) {
    context_.guard.recordStep(stepNamed<MainWindow>(QT_TR_NOOP("Cell count")));
    context_.document.state().choosePresetCount(count);
}

void MainWindow::chooseRate(int rate) {
    context_.guard.recordStep(stepNamed<MainWindow>(QT_TR_NOOP("Frame rate")));
    context_.document.state().chooseRate(rate);
}

void MainWindow::updateRestoreItem() {
    restoreItem_->setEnabled(context_.document.keeper().hasEarlier());
}

void MainWindow::restoreLastAnimation() {
    context_.guard.recordStep(stepNamed<MainWindow>(QT_TR_NOOP("Open the last animation")));
    playback_.stopAndRewind();
    QString pictures;
    const formats::KeptAnimation kept = context_.document.keeper().readEarlier(pictures).take();
    Restored restored;
    {
        const BusyCursor busy;
        restored =
            restoreAnimation(context_.platform, context_.document.state(), kept, pictures).take();
    }
    if (playback_.loopOn() != restored.place.loop) {
        playback_.toggleLoop();
    }
    playback_.showFrame(restored.place.frameShown);
    if (!restored.gone.isEmpty()) {
        context_.platform.showMessage(goneFilesMessage(restored.gone),
                                      //: The title of a message that tells, rather than warns.
                                      tr("Notice"));
    }
}

void MainWindow::fillRecentMenu() {
    recentMenu_->clear();
    for (const RecentEntry& entry : context_.document.recent().entries()) {
        QAction* item = recentMenu_->addAction(entry.name());
        item->setToolTip(QDir::toNativeSeparators(entry.paths.value(0)));
        connectHandler(context_.guard, item, &QAction::triggered, this,
                       [this, entry] { openRecent(entry); });
    }
    recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(tr("Clear the list"));
    clear->setEnabled(!context_.document.recent().entries().isEmpty());
    connectHandler(context_.guard, clear, &QAction::triggered, this,
                   [this] { context_.document.recent().clear(); });
}

void MainWindow::openRecent(const RecentEntry& entry) {
    context_.guard.recordStep(stepNamed<MainWindow>(QT_TR_NOOP("Recent animations")));
    playback_.stopAndRewind();
    const BusyCursor busy;
    context_.document.recent().reopen(context_.document.state(), entry).check();
}

void MainWindow::saveAnimation() {
    saver_->chooseFileAndSave();
    enableStart();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the whole program at once and nothing is asked; the
    // animation is kept for the next run.
    event->accept();
    playback_.halt();
    // The run ends here: the animation as it stands is kept for the next one.
    context_.document.keeper().finish();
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
        context_.guard.recordStep(stepNamed<MainWindow>(QT_TR_NOOP("Open files")));
        playback_.stopAndRewind();
        {
            const BusyCursor busy;
            result = pp::openFiles(context_.platform, context_.document.state(), inputs);
        }
        if (result.ok()) {
            context_.document.recent().add(RecentList::forOpened(context_.platform, inputs));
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
