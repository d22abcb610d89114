// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/animationeditor.h"

#include "animation/animationstate.h"
#include "animation/playback.h"
#include "platform/platform.h"
#include "transactions/history.h"
#include "transactions/openfiles.h"
#include "windows/busycursor.h"
#include "windows/cellcountdialog.h"
#include "windows/cellstrip.h"
#include "windows/cellstripmodel.h"
#include "windows/editedframes.h"
#include "windows/handlerguard.h"
#include "windows/viewmodes.h"

#include <QAction>
#include <QItemSelectionModel>

#include <algorithm>
#include <memory>

namespace pp {

namespace {

// Object names from the design: automation and the tests find the items by them.
namespace names {
const QString undo = QStringLiteral("actionUndo");
const QString redo = QStringLiteral("actionRedo");
const QString cut = QStringLiteral("actionCut");
const QString copy = QStringLiteral("actionCopy");
const QString paste = QStringLiteral("actionPaste");
const QString deleteItem = QStringLiteral("actionDelete");
const QString duplicate = QStringLiteral("actionDuplicate");
const QString reverse = QStringLiteral("actionReverse");
const QString longer = QStringLiteral("actionLonger");
const QString shorter = QStringLiteral("actionShorter");
const QString insertPictures = QStringLiteral("actionInsertPictures");
}  // namespace names

}  // namespace

// The model's drag-move and file-drop signals are wired with connectHandler and the context's
// guard, while showing or hiding the strip is a plain connection, since updateItems only changes
// which items are enabled.
AnimationEditor::AnimationEditor(AppContext& context, CellStrip& strip, CellStripModel& model,
                                 const ViewModes& views, QObject* parent)
    : QObject(parent),
      context_(context),
      playback_(context.document.playback()),
      strip_(strip),
      model_(model),
      views_(views) {
    connectHandler(context_.guard, &model_, &CellStripModel::moveRequested, this,
                   &AnimationEditor::moveRuns);
    connectHandler(context_.guard, &model_, &CellStripModel::filesDropped, this,
                   &AnimationEditor::dropFiles);
    connect(&views_, &ViewModes::stripShownChanged, this, &AnimationEditor::updateItems);
}

std::vector<MenuRow> AnimationEditor::menuRows() {
    // call turns a pointer to a member function, such as &AnimationEditor::cut, into a callable
    // with no arguments that invokes it on this object; being generic, the one helper serves every
    // handler below.
    const auto call = [this](auto handler) { return [this, handler] { (this->*handler)(); }; };
    // The undo and redo factories capture this pointer by value, so they can make their actions
    // later, whenever the menu table calls them with a parent.
    History* history = &context_.document.history();
    std::vector<MenuRow> rows = {
        // The history keeps their captions and availability.
        MenuRow::madeItem(1, names::undo,
                          [history](QObject* parent) { return history->createUndoItem(parent); },
                          call(&AnimationEditor::undo), {QKeySequence(QKeySequence::Undo)}),
        MenuRow::madeItem(
            1, names::redo, [history](QObject* parent) { return history->createRedoItem(parent); },
            call(&AnimationEditor::redo),
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}),
        MenuRow::separator(1),
        MenuRow::item(1, names::cut, QT_TR_NOOP("Cut"), call(&AnimationEditor::cut),
                      QKeySequence(Qt::CTRL | Qt::Key_X)),
        MenuRow::item(1, names::copy, QT_TR_NOOP("Copy"), call(&AnimationEditor::copy),
                      QKeySequence(Qt::CTRL | Qt::Key_C)),
        MenuRow::item(1, names::paste, QT_TR_NOOP("Paste"), call(&AnimationEditor::paste),
                      QKeySequence(Qt::CTRL | Qt::Key_V)),
        MenuRow::item(1, names::deleteItem, QT_TR_NOOP("Delete"),
                      call(&AnimationEditor::deleteFrames), QKeySequence(Qt::Key_Delete)),
        MenuRow::item(1, names::duplicate, QT_TR_NOOP("Duplicate"),
                      call(&AnimationEditor::duplicate), QKeySequence(Qt::CTRL | Qt::Key_D)),
        //: Puts the chosen cells in the opposite order.
        MenuRow::item(1, names::reverse, QT_TR_NOOP("Reverse"), call(&AnimationEditor::reverse)),
        MenuRow::separator(1),
        //: Holds each chosen cell for one frame more.
        MenuRow::item(1, names::longer, QT_TR_NOOP("Lengthen"), call(&AnimationEditor::lengthen),
                      QKeySequence(Qt::Key_Plus)),
        //: Holds each chosen cell for one frame less.
        MenuRow::item(1, names::shorter, QT_TR_NOOP("Shorten"), call(&AnimationEditor::shorten),
                      QKeySequence(Qt::Key_Minus)),
        MenuRow::separator(1),
        MenuRow::item(1, names::insertPictures, QT_TR_NOOP("Insert pictures…"),
                      call(&AnimationEditor::insertPictures)),
    };
    // The rows get this class's qualified name, the context that tr() in this class translates
    // under, where the QT_TR_NOOP captions above were marked.
    setMenuContext(rows, staticMetaObject.className());
    return rows;
}

// Needs the actions made from menuRows(); until it runs, pasteItem_ is null and updateItems
// returns at once, so the view connection made in the constructor does nothing before then.
void AnimationEditor::takeItems(const QHash<QString, QAction*>& made) {
    pasteItem_ = made.value(names::paste);
    insertItem_ = made.value(names::insertPictures);
    // takeItems looks up each of these actions by its object name; every one of them is enabled
    // only when cells are chosen.
    for (const QString& name : {names::cut, names::copy, names::deleteItem, names::duplicate,
                                names::reverse, names::longer, names::shorter}) {
        selectionItems_ << made.value(name);
    }
    connect(strip_.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AnimationEditor::updateItems);
    // A model reset clears the selection model without emitting selectionChanged, so it needs its
    // own connection to keep the items in step.
    connect(&model_, &QAbstractItemModel::modelReset, this, &AnimationEditor::updateItems);
    // Sets the starting state, since no signal has fired yet.
    updateItems();
}

void AnimationEditor::updateItems() {
    if (!pasteItem_) {
        return;
    }
    // Every strip edit is unavailable while the strip is hidden, even when cells are chosen or the
    // clipboard holds frames.
    const bool stripShown = views_.stripShown();
    const bool chosen = stripShown && strip_.selectionModel()->hasSelection();
    for (QAction* item : std::as_const(selectionItems_)) {
        item->setEnabled(chosen);
    }
    // Paste also needs something cut or copied; an empty clipboard_ disables it.
    pasteItem_->setEnabled(stripShown && !clipboard_.isEmpty());
    insertItem_->setEnabled(stripShown);
}

// Shows the remembered frame again after the sequence changed; this is skipped while playback
// runs, and for frame 0 or a negative number.
void AnimationEditor::keepFrameShown(int frame) {
    if (!playback_.isPlaying() && frame > 0) {
        playback_.showFrame(frame);
    }
}

bool AnimationEditor::apply(const StepName& name, const FrameSequence& edited,
                            const QList<int>& chosenFrames) {
    // Stopping comes before the count check, so even a refused edit leaves playback stopped.
    playback_.stop();
    // A refusal returns before any step is performed; cut relies on the false result to keep its
    // clipboard as it was.
    if (refuseCellCount(context_.platform, int(edited.size()))) {
        return false;
    }
    // Read before the step is performed, so keepFrameShown can go back to the frame that was on
    // screen before the edit.
    const int frame = playback_.frameOnScreen();
    context_.document.history().perform(
        std::make_unique<SequenceStep>(context_.document.state(), name, edited));
    keepFrameShown(frame);
    // With an empty chosenFrames, chooseFrames returns before touching the selection model, so the
    // strip keeps what remains of its choice.
    chooseFrames(chosenFrames);
    return true;
}

void AnimationEditor::chooseFrames(const QList<int>& frames) {
    // The frames come in order: their items, in blocks of neighbours.
    QItemSelection chosen;
    int first = -1;
    int row = -1;
    // Example: frames 3, 4, 5, 9 in runs 1, 1, 2, 4 give the ranges rows 1..2 and row 4, and row 4
    // becomes current.
    for (const int frame : frames) {
        const int run = model_.runOfFrame(frame);
        // A frame outside every run is skipped, and so is a second frame of the same run; this
        // depends on the frames arriving in order.
        if (run < 0 || run == row) {
            continue;
        }
        // A run that does not follow the last one closes the open range and starts a new one at
        // this run.
        if (row < 0 || run != row + 1) {
            if (row >= 0) {
                chosen.select(model_.index(first), model_.index(row));
            }
            first = run;
        }
        row = run;
    }
    // No frame fell in a run, so the selection is left untouched.
    if (row < 0) {
        return;
    }
    chosen.select(model_.index(first), model_.index(row));
    QItemSelectionModel& selection = *strip_.selectionModel();
    selection.select(chosen, QItemSelectionModel::ClearAndSelect);
    // Edits after this one, and a paste, go on from the last of them.
    selection.setCurrentIndex(model_.index(row), QItemSelectionModel::NoUpdate);
}

// Does the same stop, remember and restore as apply, but with no count check and no change to the
// selection.
void AnimationEditor::step(void (History::*direction)()) {
    playback_.stop();
    const int frame = playback_.frameOnScreen();
    (context_.document.history().*direction)();
    keepFrameShown(frame);
}

void AnimationEditor::undo() {
    step(&History::undo);
}

void AnimationEditor::redo() {
    step(&History::redo);
}

// taken is computed up front from the rows as chosen now, and becomes the clipboard only if apply
// succeeds.
void AnimationEditor::cut() {
    const QList<int> rows = strip_.chosenRows();
    FrameSequence taken = edits::taken(model_.sequence(), rows);
    if (apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Cut")),
              edits::remove(model_.sequence(), rows))) {
        clipboard_ = std::move(taken);
        // A successful cut fills the clipboard, so Paste may become enabled.
        updateItems();
    }
}

// Copying changes no history and leaves playback running.
void AnimationEditor::copy() {
    clipboard_ = edits::taken(model_.sequence(), strip_.chosenRows());
    updateItems();
}

void AnimationEditor::paste() {
    const FrameSequence& frames = model_.sequence();
    // The clipboard goes in at the frame after the current run, and its inserted frames become the
    // choice.
    const int at = frameAfterRun(frames, strip_.currentRun());
    apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Paste")), edits::insert(frames, at, clipboard_),
          editedframes::inserted(frames, at, int(clipboard_.size())));
}

// No frames are passed to choose, so the strip keeps whatever remains chosen after the removal.
void AnimationEditor::deleteFrames() {
    apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Delete")),
          edits::remove(model_.sequence(), strip_.chosenRows()));
}

void AnimationEditor::duplicate() {
    const FrameSequence& frames = model_.sequence();
    const QList<int> rows = strip_.chosenRows();
    // The lambda gives each chosen row's new length: a run of 3 frames becomes 6.
    apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Duplicate")), edits::duplicate(frames, rows),
          editedframes::resized(frames, rows, [](int length) { return 2 * length; }));
}

void AnimationEditor::reverse() {
    const FrameSequence& frames = model_.sequence();
    const QList<int> rows = strip_.chosenRows();
    // The frames keep their positions, so inPlace gives the same frames to choose again.
    apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Reverse")), edits::reverse(frames, rows),
          editedframes::inPlace(frames, rows));
}

void AnimationEditor::lengthen() {
    const FrameSequence& frames = model_.sequence();
    const QList<int> rows = strip_.chosenRows();
    // The lambda gives each chosen row's new length: 2 frames become 3.
    apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Lengthen")), edits::lengthen(frames, rows),
          editedframes::resized(frames, rows, [](int length) { return length + 1; }));
}

void AnimationEditor::shorten() {
    const FrameSequence& frames = model_.sequence();
    const QList<int> rows = strip_.chosenRows();
    apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Shorten")), edits::shorten(frames, rows),
          editedframes::resized(frames, rows, [](int length) { return std::max(1, length - 1); }));
}

void AnimationEditor::insertPictures() {
    Platform& platform = context_.platform;
    const QStringList files =
        platform.chooseOpenFiles({tr("Pictures to insert"),
                                  platform.currentDirectory(),
                                  {tr("Pictures (*.bmp *.gif *.jpg *.jpeg *.png)")}});
    // A cancelled file dialog gives an empty list, and nothing changes.
    if (files.isEmpty()) {
        return;
    }
    insertFiles(files, frameAfterRun(model_.sequence(), strip_.currentRun()));
}

// Both the menu item and file drops end here, each with its own insertion point.
void AnimationEditor::insertFiles(const QStringList& files, int at) {
    playback_.stop();
    // The BusyCursor lives only inside this lambda, so the hourglass is gone before apply can show
    // a refusal.
    Result<QList<Frame>> read = [&] {
        const BusyCursor hourglass;
        return readPictureFrames(context_.platform, context_.document.state(), files);
    }();
    const QList<Frame> pictures = std::move(read).take();
    const FrameSequence& frames = model_.sequence();
    apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Insert pictures")),
          edits::insert(frames, at, pictures),
          editedframes::inserted(frames, at, int(pictures.size())));
}

// The rows dragged in the strip go before beforeRow, and the moved frames stay chosen.
void AnimationEditor::moveRuns(const QList<int>& rows, int beforeRow) {
    const FrameSequence& frames = model_.sequence();
    apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Move")), edits::move(frames, rows, beforeRow),
          editedframes::moved(frames, rows, beforeRow));
}

void AnimationEditor::dropFiles(const QStringList& files, int beforeRow) {
    const QList<FrameRun>& runs = model_.runs();
    // A drop past the last row appends: with 4 runs, beforeRow 4 gives the sequence's size, while
    // beforeRow 1 gives the first frame of run 1.
    const int at =
        beforeRow < runs.size() ? runs.at(beforeRow).first : int(model_.sequence().size());
    insertFiles(files, at);
}

}  // namespace pp
