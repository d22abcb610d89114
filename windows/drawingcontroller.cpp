// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/drawingcontroller.h"

#include "animation/animationstate.h"
#include "animation/picturecache.h"
#include "animation/playback.h"
#include "drawing/fill.h"
#include "drawing/pencil.h"
#include "platform/picturedecoder.h"
#include "platform/platform.h"
#include "transactions/drawingsession.h"
#include "transactions/history.h"
#include "transactions/newdrawing.h"
#include "windows/cellcountdialog.h"
#include "windows/drawingicons.h"
#include "windows/framestepper.h"
#include "windows/frameview.h"
#include "windows/handlerguard.h"
#include "windows/howtowindow.h"
#include "windows/viewmodes.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QToolBar>

#include <algorithm>
#include <iterator>

namespace pp {

namespace {

// Object names from the design: automation and the tests find the items by them.
namespace names {
const QString drawMenu = QStringLiteral("menuDraw");
const QString drawMode = QStringLiteral("actionDrawMode");
const QString newDrawing = QStringLiteral("actionNewDrawing");
const QString newDrawingFromThis = QStringLiteral("actionNewDrawingFromThis");
const QString colour = QStringLiteral("actionColour");
const QString clear = QStringLiteral("actionClearDrawing");
const QString drawElsewhere = QStringLiteral("actionDrawElsewhere");
const QString toolBar = QStringLiteral("drawToolBar");
}  // namespace names

// The drawing tools, one row each in the order of the menu and the tool bar: the item's caption,
// which also names the step a stroke makes; its object name; its key; its picture on the tool
// bar; and how the tool a stroke is drawn with is made, given the colour and width chosen.
struct ToolRow {
    const char* caption;
    QString name;
    Qt::Key key;
    QIcon (*icon)();
    std::unique_ptr<DrawingTool> (*make)(QColor colour, qreal width);
    // The pen's other end draws with this tool, whatever tool is chosen.
    bool eraserEnd = false;
};

// tool_ is an index into this array and each menu choice's value is its row's index, so the order
// here also fixes which tool each choice value means.
const ToolRow kTools[] = {
    {QT_TRANSLATE_NOOP("pp::DrawingController", "Pencil"), QStringLiteral("actionPen"), Qt::Key_P,
     pencilIcon,
     [](QColor colour, qreal width) -> std::unique_ptr<DrawingTool> {
         return std::make_unique<Pencil>(colour, width);
     }},
    {QT_TRANSLATE_NOOP("pp::DrawingController", "Eraser"), QStringLiteral("actionEraser"),
     Qt::Key_E, eraserIcon,
     [](QColor, qreal width) -> std::unique_ptr<DrawingTool> {
         return std::make_unique<Eraser>(width);
     },
     true},
    {QT_TRANSLATE_NOOP("pp::DrawingController", "Fill"), QStringLiteral("actionFill"), Qt::Key_F,
     fillIcon,
     [](QColor colour, qreal) -> std::unique_ptr<DrawingTool> {
         return std::make_unique<Fill>(colour);
     }},
};

// The row of the tool a stroke is drawn with: the one chosen, or the eraser under the pen's
// other end.
const ToolRow& strokeTool(int chosen, bool eraserEnd) {
    // Only the eraser's row has eraserEnd set, so this finds the eraser.
    if (eraserEnd) {
        return *std::find_if(std::begin(kTools), std::end(kTools),
                             [](const ToolRow& row) { return row.eraserEnd; });
    }
    // `chosen` is not range-checked; it must be a valid row index, as the choice values made in
    // menuRows are.
    return kTools[chosen];
}

// A swatch's icon: a square of its colour with a thin frame, so white would show too.
QIcon swatchIcon(const QColor& colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // With the 1-pixel pen, a 15 by 15 rectangle from the origin covers the outermost ring of the
    // 16-pixel square.
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

// The swatches' names, in the order of swatchColours().
const char* const kSwatchNames[] = {
    QT_TRANSLATE_NOOP("pp::DrawingController", "Black"),
    QT_TRANSLATE_NOOP("pp::DrawingController", "Red"),
    QT_TRANSLATE_NOOP("pp::DrawingController", "Orange"),
    QT_TRANSLATE_NOOP("pp::DrawingController", "Yellow"),
    QT_TRANSLATE_NOOP("pp::DrawingController", "Green"),
    QT_TRANSLATE_NOOP("pp::DrawingController", "Light blue"),
    QT_TRANSLATE_NOOP("pp::DrawingController", "Blue"),
    QT_TRANSLATE_NOOP("pp::DrawingController", "Brown"),
};

}  // namespace

// Built once, on first call; its order must match kSwatchNames, because retranslate pairs the
// swatch actions with those names by index.
const std::vector<QColor>& DrawingController::swatchColours() {
    static const std::vector<QColor> colours = {
        QColor(0x00, 0x00, 0x00), QColor(0xe6, 0x00, 0x12), QColor(0xf3, 0x98, 0x00),
        QColor(0xff, 0xe1, 0x00), QColor(0x00, 0x99, 0x44), QColor(0x00, 0xa0, 0xe9),
        QColor(0x1d, 0x20, 0x88), QColor(0x8b, 0x45, 0x13),
    };
    return colours;
}

DrawingController::DrawingController(AppContext& context, ViewModes& views, FrameView& view,
                                     PictureCache& cache, FrameStepper& stepper, QObject* parent)
    : QObject(parent),
      context_(context),
      views_(views),
      view_(view),
      cache_(cache),
      stepper_(stepper),
      playback_(context.document.playback()),
      session_(context.document.drawings()) {
    // Each group reads the current value back through its getter, so showCurrent can check the
    // item that matches tool_ or width_.
    toolItems_ = new ChoiceGroup([this] { return tool_; }, this);
    widthItems_ = new ChoiceGroup([this] { return width_; }, this);
    connect(&session_, &DrawingSession::drawingChanged, this, &DrawingController::showChange);
    connect(&session_, &DrawingSession::drawingShown, this, &DrawingController::showDrawing);
    connect(&session_, &DrawingSession::saveFailed, this, &DrawingController::reportSaveFailure);
    // Made before the main window lays itself out for the same change, so that the tool bar
    // is shown or hidden by then.
    connect(&views_, &ViewModes::drawingOnChanged, this, &DrawingController::showToolBar);
    connect(&views_, &ViewModes::fullScreenChanged, this, &DrawingController::showToolBar);
    // The view's pointer events drive the strokes: a press begins one, a move continues it and a
    // release ends it.
    connectHandler(context_.guard, &view_, &FrameView::pointerPressed, this,
                   &DrawingController::press);
    connectHandler(context_.guard, &view_, &FrameView::pointerMoved, this,
                   &DrawingController::move);
    connectHandler(context_.guard, &view_, &FrameView::pointerReleased, this,
                   &DrawingController::release);
}

std::vector<MenuRow> DrawingController::menuRows() {
    // `call` turns a member function pointer into a callable taking no arguments; `tool` and
    // `width` make setters that store one fixed choice value.
    const auto call = [this](auto handler) { return [this, handler] { (this->*handler)(); }; };
    const auto tool = [this](int value) { return [this, value] { tool_ = value; }; };
    const auto width = [this](int value) { return [this, value] { width_ = value; }; };
    std::vector<MenuRow> rows = {
        MenuRow::menu(0, names::drawMenu, QT_TR_NOOP("Draw")),
        MenuRow::check(1, names::drawMode, QT_TR_NOOP("Drawing mode"),
                       call(&DrawingController::toggleDrawing),
                       [this] { return views_.drawingOn(); }),
        MenuRow::separator(1),
        MenuRow::item(1, names::newDrawing, QT_TR_NOOP("New drawing"),
                      call(&DrawingController::newDrawing), QKeySequence(Qt::CTRL | Qt::Key_N)),
        MenuRow::item(1, names::newDrawingFromThis, QT_TR_NOOP("New drawing from this one"),
                      call(&DrawingController::newDrawingFromThis)),
        MenuRow::separator(1),
    };
    // One choice row per entry of kTools, with value i, its index, and the row's key as its
    // shortcut.
    for (int i = 0; i < int(std::size(kTools)); ++i) {
        const ToolRow& row = kTools[i];
        rows.push_back(MenuRow::choice(1, row.name, row.caption, tool(i), toolItems_, i,
                                       QKeySequence(row.key)));
    }
    // The width choices carry the StrokeWidth enum values as integers; addToolBar reads them back
    // from each action's data to pick its icon.
    const MenuRow afterTools[] = {
        //: The menu of the pencil's and the eraser's widths.
        MenuRow::menu(1, QString(), QT_TR_NOOP("Width")),
        //: A pencil's width.
        MenuRow::choice(2, QString(), QT_TR_NOOP("Thin"), width(int(StrokeWidth::Thin)),
                        widthItems_, int(StrokeWidth::Thin)),
        //: A pencil's width.
        MenuRow::choice(2, QString(), QT_TR_NOOP("Medium"), width(int(StrokeWidth::Normal)),
                        widthItems_, int(StrokeWidth::Normal)),
        //: A pencil's width.
        MenuRow::choice(2, QString(), QT_TR_NOOP("Thick"), width(int(StrokeWidth::Thick)),
                        widthItems_, int(StrokeWidth::Thick)),
        MenuRow::item(1, names::colour, QT_TR_NOOP("Choose colour…"),
                      call(&DrawingController::chooseColour)),
        MenuRow::separator(1),
        MenuRow::item(1, names::clear, QT_TR_NOOP("Clear drawing"),
                      call(&DrawingController::clearDrawing)),
        MenuRow::item(1, names::drawElsewhere, QT_TR_NOOP("Draw in another program"),
                      call(&DrawingController::drawElsewhere)),
    };
    rows.insert(rows.end(), std::begin(afterTools), std::end(afterTools));
    // Gives the rows this class's name as their translation context, the same one named in the
    // QT_TRANSLATE_NOOP marks of kTools and kSwatchNames.
    setMenuContext(rows, staticMetaObject.className());
    return rows;
}

// Needs the menu's actions already made from menuRows: `made` maps object names to them, and a
// name it lacks gives a null action.
void DrawingController::addToolBar(QMainWindow& window, const QHash<QString, QAction*>& made) {
    // Keeps the menu item's check mark in step when drawing mode is switched from elsewhere.
    connect(&views_, &ViewModes::drawingOnChanged, made.value(names::drawMode),
            &QAction::setChecked);
    toolItems_->showCurrent();
    widthItems_->showCurrent();

    toolBar_ = new QToolBar(&window);
    toolBar_->setObjectName(names::toolBar);
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    // Shown only while drawing is on: its menu, which would offer to show it, is not offered.
    toolBar_->toggleViewAction()->setVisible(false);
    toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
    window.addToolBar(Qt::TopToolBarArea, toolBar_);
    // Starts hidden; showToolBar shows it when the view modes call for it.
    toolBar_->hide();

    // Pictures alone, their captions as tips: the whole row fits the window at 「2倍」 in every
    // language, and the window is never made narrower than the row, so that no button hides
    // behind the tool bar's overflow button.
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar_->setIconSize(QSize(16, 16));
    QSizePolicy wholeRow = toolBar_->sizePolicy();
    // With a Minimum policy, the tool bar's size hint is the least width it can get, so the window
    // cannot squeeze it.
    wholeRow.setHorizontalPolicy(QSizePolicy::Minimum);
    toolBar_->setSizePolicy(wholeRow);
    // The menu's items keep to their captions.
    const auto picture = [](QAction* item, const QIcon& icon) {
        item->setIcon(icon);
        item->setIconVisibleInMenu(false);
    };
    for (const ToolRow& row : kTools) {
        picture(made.value(row.name), row.icon());
    }
    toolBar_->addActions(toolItems_->actions());
    toolBar_->addSeparator();
    for (QAction* item : widthItems_->actions()) {
        picture(item, widthIcon(StrokeWidth(item->data().toInt())));
    }
    toolBar_->addActions(widthItems_->actions());
    toolBar_->addSeparator();
    swatches_ = new QActionGroup(this);
    // At most one swatch is checked, and none when colour_ is a colour from the chooser that
    // matches no swatch.
    swatches_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const std::vector<QColor>& colours = swatchColours();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        auto* swatch = new QAction(swatchIcon(colours[i]), QString(), swatches_);
        swatch->setCheckable(true);
        // The swatch's colour is kept in its data, which showColour compares with colour_.
        swatch->setData(colours[i]);
        const QColor colour = colours[i];
        connectHandler(
            context_.guard, swatch, &QAction::triggered, this,
            [this, colour] { chooseSwatch(colour); }, [this] { showColour(); });
        toolBar_->addAction(swatch);
    }
    picture(made.value(names::colour), colourIcon());
    toolBar_->addAction(made.value(names::colour));
    showColour();
    toolBar_->addSeparator();
    picture(made.value(names::newDrawing), newDrawingIcon());
    toolBar_->addAction(made.value(names::newDrawing));
    toolBar_->addSeparator();
    // These two items have no object names; their captions are set in retranslate.
    backItem_ = toolBar_->addAction(frameStepIcon(true), QString());
    onItem_ = toolBar_->addAction(frameStepIcon(false), QString());
    connectHandler(context_.guard, backItem_, &QAction::triggered, &stepper_,
                   &FrameStepper::stepBack);
    connectHandler(context_.guard, onItem_, &QAction::triggered, &stepper_, &FrameStepper::stepOn);
    // Sets the captions now; later language changes call retranslate again.
    retranslate();
}

void DrawingController::retranslate() {
    // Before addToolBar has run, there is nothing to name.
    if (toolBar_ == nullptr) {
        return;
    }
    const QString toolBarName = tr("Drawing tools");
    toolBar_->setWindowTitle(toolBarName);
    toolBar_->setAccessibleName(toolBarName);
    const QList<QAction*> swatches = swatches_->actions();
    for (qsizetype i = 0; i < swatches.size(); ++i) {
        // The swatch actions are in the order they were added, which is that of swatchColours and
        // so of kSwatchNames.
        swatches.at(i)->setText(tr(kSwatchNames[i]));
    }
    backItem_->setText(tr("Previous frame"));
    onItem_->setText(tr("Next frame"));
}

void DrawingController::showColour() {
    // Can be called from the colour menu item before the tool bar and its swatches exist.
    if (swatches_ == nullptr) {
        return;
    }
    for (QAction* swatch : swatches_->actions()) {
        // QColor equality also compares colour spec and alpha; chooseColour turns its result into
        // an opaque RGB colour so that it can equal one of the RGB swatches.
        swatch->setChecked(swatch->data().value<QColor>() == colour_);
    }
}

void DrawingController::showToolBar() {
    if (toolBar_ != nullptr) {
        toolBar_->setVisible(views_.toolBarShown());
    }
}

void DrawingController::toggleDrawing() {
    views_.setDrawingOn(!views_.drawingOn());
}

void DrawingController::newDrawing() {
    makeNewDrawing(false);
}

void DrawingController::newDrawingFromThis() {
    makeNewDrawing(true);
}

void DrawingController::makeNewDrawing(bool fromThis) {
    // Playback is stopped first, so the frame on screen cannot change between reading it and
    // placing the drawing.
    playback_.stop();
    AnimationState& state = context_.document.state();
    const int shown = playback_.frameOnScreen();
    const NewDrawingPlace place = placeForNewDrawing(state.data(), shown);
    // The cell-count limit is checked for the count after insertion, before anything is recorded
    // or written. Where the place reuses an existing cell, no check is made.
    if (place.inserted && refuseCellCount(context_.platform, state.cellCount() + 1)) {
        return;
    }
    context_.guard.recordStep(
        fromThis ? stepNamed<DrawingController>(QT_TR_NOOP("New drawing from this one"))
                 : stepNamed<DrawingController>(QT_TR_NOOP("New drawing")));
    // Taken from the frame shown when `fromThis` is set; the drawing file is created from this
    // picture.
    const QImage start = session_.startingPicture(shown, fromThis);
    const QString path = session_.createDrawing(start);
    // The state gets the new file's path and the starting picture scaled to the state's picture
    // target; the file keeps the picture at its own size.
    putNewDrawing(state, place, path, scaleToTarget(start, state.pictureTarget()));
    playback_.showFrame(place.frame);
    // The new drawing's frame is shown and drawing mode is switched on, so the next press draws on
    // it.
    views_.setDrawingOn(true);
}

void DrawingController::chooseColour() {
    const QColor chosen = context_.platform.chooseColour(colour_);
    // A cancelled chooser gives an invalid colour, which leaves colour_ unchanged; the swatches
    // are re-marked either way.
    if (chosen.isValid()) {
        colour_ = chosen.toRgb();
        colour_.setAlpha(255);
    }
    showColour();
}

void DrawingController::chooseSwatch(QColor colour) {
    colour_ = colour;
}

std::unique_ptr<DrawingTool> DrawingController::makeTool(QSize drawingSize, bool eraserEnd) const {
    // The width in pixels comes from the chosen StrokeWidth and the drawing's width, so a stroke
    // keeps its size relative to the drawing whatever its resolution.
    return strokeTool(tool_, eraserEnd)
        .make(colour_, strokeWidthFor(StrokeWidth(width_), drawingSize.width()));
}

StepName DrawingController::toolName(bool eraserEnd) const {
    return stepNamed<DrawingController>(strokeTool(tool_, eraserEnd).caption);
}

// Maps a view position to drawing pixels through the rectangle where the view shows a drawing of
// strokeSize_. For example, a place at x 100 and 400 wide, with a drawing 800 wide, maps view x
// 300 to (300 − 100) × 800 / 400 = 400. strokeSize_ is set at the press, so the whole stroke uses
// one mapping.
PointerSample DrawingController::inDrawing(const PointerSample& sample) const {
    const QRectF place = view_.drawingPlace(strokeSize_);
    PointerSample mapped = sample;
    mapped.position =
        QPointF((sample.position.x() - place.x()) * strokeSize_.width() / place.width(),
                (sample.position.y() - place.y()) * strokeSize_.height() / place.height());
    return mapped;
}

void DrawingController::press(const PointerSample& sample) {
    // Presses during playback start no stroke, so the moves and the release that follow are
    // ignored too.
    if (playback_.isPlaying()) {
        return;
    }
    const int frame = playback_.frameOnScreen();
    // If this frame has no picture, a new white drawing is made first, which also stops playback
    // and switches drawing mode on.
    if (context_.document.state().frame(frame).picture.isNull()) {
        // An empty frame gets a white drawing to draw on.
        makeNewDrawing(false);
    }
    strokeSize_ = session_.drawingSize(frame);
    const PointerSample at = inDrawing(sample);
    // The tool is made afresh at each press, so the pen's eraser end picks the eraser for that
    // stroke alone.
    session_.beginStroke(frame, makeTool(strokeSize_, sample.eraserEnd), toolName(sample.eraserEnd),
                         at);
}

void DrawingController::move(const PointerSample& sample) {
    // Only a stroke begun by press is continued; moves with no stroke under way are dropped.
    if (session_.inStroke()) {
        session_.continueStroke(inDrawing(sample));
    }
}

void DrawingController::release(const PointerSample& sample) {
    if (session_.inStroke()) {
        session_.endStroke(inDrawing(sample));
    }
}

void DrawingController::clearDrawing() {
    playback_.stop();
    const int frame = playback_.frameOnScreen();
    // An empty frame has nothing to clear, so no step is made for it.
    if (!context_.document.state().frame(frame).picture.isNull()) {
        session_.clear(frame, stepNamed<DrawingController>(QT_TR_NOOP("Clear drawing")));
    }
}

void DrawingController::drawElsewhere() {
    playback_.stop();
    const int frame = playback_.frameOnScreen();
    // The other program needs a file, so an empty frame gets a new drawing first.
    if (context_.document.state().frame(frame).picture.isNull()) {
        makeNewDrawing(false);
    }
    const QStringList installed = HowToWindow::installedPaintPrograms(context_.platform);
    // With no program found, an error lists the programs looked for and nothing is launched. A
    // drawing made just above is kept.
    if (installed.isEmpty()) {
        context_.guard.showError(
            Error{ErrorCode::LaunchFailed,
                  tr("No paint program was found. Please install mtpaint or kolourpaint."),
                  //: %1: the names of the programs looked for, separated by commas.
                  tr("Looked for these programs: %1")
                      .arg(HowToWindow::paintPrograms().join(QStringLiteral(", ")))});
        return;
    }
    // The session hands back the path of the file to open and records the step under this caption.
    const QString path = session_.fileToDrawOn(
        frame, stepNamed<DrawingController>(QT_TR_NOOP("Draw in another program")));
    // From now on the other program draws on the file; its saves come back as any file's do.
    session_.release(path);
    // The desktop's choice first; one that fails to start gives way to the next.
    Status started;
    // Returns at the first program that starts. If every one fails, `started` holds the last
    // failure and check reports it; the list is not empty here, so `started` is always set.
    for (const QString& program : installed) {
        started = context_.platform.launchProgram(program, {path});
        if (started.ok()) {
            return;
        }
    }
    started.check();
}

// `rect` is in the drawing's pixels; only that part of the view is redrawn, scaled by the
// drawing's size.
void DrawingController::showChange(const QString& path, const QRect& rect) {
    const int frame = playback_.frameOnScreen();
    const QImage* drawing = session_.drawingOf(frame);
    // The session has no drawing for the frame on screen, so there is nothing to show.
    if (drawing == nullptr) {
        return;
    }
    const QString& source = context_.document.state().frame(frame).source;
    // The frame on screen shows it, or is the one being drawn on (before its copy is shown).
    if (source == path || session_.inStroke()) {
        view_.showDrawingRect(rect, drawing->size());
    }
}

void DrawingController::showDrawing(const QString& path) {
    // The frames decoded at the view's size get the drawing, not its file as last written.
    if (!cache_.isActive()) {
        return;
    }
    const AnimationData& d = context_.document.state().data();
    const QImage* drawing = nullptr;
    // Frames that share one picture have the same cache key and are given the drawing once. For
    // example, a hold of 3 frames of one picture makes one call to provide.
    QSet<qint64> given;
    for (int i = 0; i < kSlotCount; ++i) {
        const Frame& frame = d.frames.at(i);
        if (frame.source != path || frame.picture.isNull() ||
            given.contains(frame.picture.cacheKey())) {
            continue;
        }
        // The drawing is looked up once, from the first frame that shows this file. If the session
        // has none, no frame is given anything.
        if (drawing == nullptr) {
            drawing = session_.drawingOf(i);
            if (drawing == nullptr) {
                return;
            }
        }
        given.insert(frame.picture.cacheKey());
        cache_.provide(frame.picture.cacheKey(), *drawing);
    }
}

// Save failures from the session are shown through the guard like any other error.
void DrawingController::reportSaveFailure(const pp::Error& error) {
    context_.guard.showError(error);
}

}  // namespace pp
