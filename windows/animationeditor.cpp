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
#include <QMenu>

#include <algorithm>
#include <memory>

namespace pp {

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

QAction* AnimationEditor::addItem(QMenu* menu, const QString& name, const char* caption,
                                  const QKeySequence& keys, void (AnimationEditor::*handler)()) {
    QAction* item = addItem(menu, new QAction(tr(caption), menu), name, keys, handler);
    captions_.push_back({item, caption});
    return item;
}

QAction* AnimationEditor::addItem(QMenu* menu, QAction* item, const QString& name,
                                  const QKeySequence& keys, void (AnimationEditor::*handler)()) {
    menu->addAction(item);
    item->setObjectName(name);
    if (!keys.isEmpty()) {
        item->setShortcut(keys);
    }
    connectHandler(context_.guard, item, &QAction::triggered, this, handler);
    return item;
}

QAction* AnimationEditor::makeUndoItem(QMenu* menu) {
    QAction* item = context_.document.history().createUndoItem(menu);
    item->setObjectName(QStringLiteral("actionUndo"));
    item->setShortcut(QKeySequence::Undo);
    connectHandler(context_.guard, item, &QAction::triggered, this, &AnimationEditor::undo);
    return item;
}

QAction* AnimationEditor::makeRedoItem(QMenu* menu) {
    QAction* item = context_.document.history().createRedoItem(menu);
    item->setObjectName(QStringLiteral("actionRedo"));
    item->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connectHandler(context_.guard, item, &QAction::triggered, this, &AnimationEditor::redo);
    return item;
}

void AnimationEditor::addItems(QMenu* menu) {
    // The history keeps their captions and availability.
    menu->addActions({makeUndoItem(menu), makeRedoItem(menu)});
    menu->addSeparator();
    QAction* cutItem = addItem(menu, QStringLiteral("actionCut"), QT_TR_NOOP("Cut"),
                               QKeySequence(Qt::CTRL | Qt::Key_X), &AnimationEditor::cut);
    QAction* copyItem = addItem(menu, QStringLiteral("actionCopy"), QT_TR_NOOP("Copy"),
                                QKeySequence(Qt::CTRL | Qt::Key_C), &AnimationEditor::copy);
    pasteItem_ = addItem(menu, QStringLiteral("actionPaste"), QT_TR_NOOP("Paste"),
                         QKeySequence(Qt::CTRL | Qt::Key_V), &AnimationEditor::paste);
    QAction* deleteItem = addItem(menu, QStringLiteral("actionDelete"), QT_TR_NOOP("Delete"),
                                  QKeySequence(Qt::Key_Delete), &AnimationEditor::deleteFrames);
    QAction* duplicateItem =
        addItem(menu, QStringLiteral("actionDuplicate"), QT_TR_NOOP("Duplicate"),
                QKeySequence(Qt::CTRL | Qt::Key_D), &AnimationEditor::duplicate);
    //: Puts the chosen cells in the opposite order.
    QAction* reverseItem = addItem(menu, QStringLiteral("actionReverse"), QT_TR_NOOP("Reverse"), {},
                                   &AnimationEditor::reverse);
    menu->addSeparator();
    //: Holds each chosen cell for one frame more.
    QAction* longerItem = addItem(menu, QStringLiteral("actionLonger"), QT_TR_NOOP("Lengthen"),
                                  QKeySequence(Qt::Key_Plus), &AnimationEditor::lengthen);
    //: Holds each chosen cell for one frame less.
    QAction* shorterItem = addItem(menu, QStringLiteral("actionShorter"), QT_TR_NOOP("Shorten"),
                                   QKeySequence(Qt::Key_Minus), &AnimationEditor::shorten);
    menu->addSeparator();
    insertItem_ = addItem(menu, QStringLiteral("actionInsertPictures"),
                          QT_TR_NOOP("Insert pictures…"), {}, &AnimationEditor::insertPictures);
    selectionItems_ = {cutItem,     copyItem,   deleteItem, duplicateItem,
                       reverseItem, longerItem, shorterItem};
    connect(strip_.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AnimationEditor::updateItems);
    connect(&model_, &QAbstractItemModel::modelReset, this, &AnimationEditor::updateItems);
    updateItems();
}

void AnimationEditor::retranslate() {
    for (const Caption& caption : captions_) {
        caption.item->setText(tr(caption.source));
    }
}

void AnimationEditor::updateItems() {
    if (!pasteItem_) {
        return;
    }
    const bool stripShown = views_.stripShown();
    const bool chosen = stripShown && strip_.selectionModel()->hasSelection();
    for (QAction* item : std::as_const(selectionItems_)) {
        item->setEnabled(chosen);
    }
    pasteItem_->setEnabled(stripShown && !clipboard_.isEmpty());
    insertItem_->setEnabled(stripShown);
}

void AnimationEditor::keepFrameShown(int frame) {
    if (!playback_.isPlaying() && frame > 0) {
        playback_.showFrame(frame);
    }
}

bool AnimationEditor::apply(const StepName& name, const FrameSequence& edited,
                            const QList<int>& chosenFrames) {
    playback_.stop();
    if (refuseCellCount(context_.platform, int(edited.size()))) {
        return false;
    }
    const int frame = playback_.frameOnScreen();
    context_.document.history().perform(
        std::make_unique<SequenceStep>(context_.document.state(), name, edited));
    keepFrameShown(frame);
    chooseFrames(chosenFrames);
    return true;
}

void AnimationEditor::chooseFrames(const QList<int>& frames) {
    // The frames come in order: their items, in blocks of neighbours.
    QItemSelection chosen;
    int first = -1;
    int row = -1;
    for (const int frame : frames) {
        const int run = model_.runOfFrame(frame);
        if (run < 0 || run == row) {
            continue;
        }
        if (row < 0 || run != row + 1) {
            if (row >= 0) {
                chosen.select(model_.index(first), model_.index(row));
            }
            first = run;
        }
        row = run;
    }
    if (row < 0) {
        return;
    }
    chosen.select(model_.index(first), model_.index(row));
    QItemSelectionModel& selection = *strip_.selectionModel();
    selection.select(chosen, QItemSelectionModel::ClearAndSelect);
    // Edits after this one, and a paste, go on from the last of them.
    selection.setCurrentIndex(model_.index(row), QItemSelectionModel::NoUpdate);
}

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

void AnimationEditor::cut() {
    const QList<int> rows = strip_.chosenRows();
    FrameSequence taken = edits::taken(model_.sequence(), rows);
    if (apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Cut")),
              edits::remove(model_.sequence(), rows))) {
        clipboard_ = std::move(taken);
        updateItems();
    }
}

void AnimationEditor::copy() {
    clipboard_ = edits::taken(model_.sequence(), strip_.chosenRows());
    updateItems();
}

void AnimationEditor::paste() {
    const FrameSequence& frames = model_.sequence();
    const int at = frameAfterRun(frames, strip_.currentRun());
    apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Paste")), edits::insert(frames, at, clipboard_),
          editedframes::inserted(frames, at, int(clipboard_.size())));
}

void AnimationEditor::deleteFrames() {
    apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Delete")),
          edits::remove(model_.sequence(), strip_.chosenRows()));
}

void AnimationEditor::duplicate() {
    const FrameSequence& frames = model_.sequence();
    const QList<int> rows = strip_.chosenRows();
    apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Duplicate")), edits::duplicate(frames, rows),
          editedframes::resized(frames, rows, [](int length) { return 2 * length; }));
}

void AnimationEditor::reverse() {
    const FrameSequence& frames = model_.sequence();
    const QList<int> rows = strip_.chosenRows();
    apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Reverse")), edits::reverse(frames, rows),
          editedframes::inPlace(frames, rows));
}

void AnimationEditor::lengthen() {
    const FrameSequence& frames = model_.sequence();
    const QList<int> rows = strip_.chosenRows();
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
    if (files.isEmpty()) {
        return;
    }
    insertFiles(files, frameAfterRun(model_.sequence(), strip_.currentRun()));
}

void AnimationEditor::insertFiles(const QStringList& files, int at) {
    playback_.stop();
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

void AnimationEditor::moveRuns(const QList<int>& rows, int beforeRow) {
    const FrameSequence& frames = model_.sequence();
    apply(stepNamed<AnimationEditor>(QT_TR_NOOP("Move")), edits::move(frames, rows, beforeRow),
          editedframes::moved(frames, rows, beforeRow));
}

void AnimationEditor::dropFiles(const QStringList& files, int beforeRow) {
    const QList<FrameRun>& runs = model_.runs();
    const int at =
        beforeRow < runs.size() ? runs.at(beforeRow).first : int(model_.sequence().size());
    insertFiles(files, at);
}

}  // namespace pp
