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
#include "windows/handlerguard.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QWidget>

namespace pp {

AnimationEditor::AnimationEditor(AppContext& context, Playback& playback, CellStrip& strip,
                                 CellStripModel& model, QObject* parent)
    : QObject(parent), context_(context), playback_(playback), strip_(strip), model_(model) {
    model_.onMove = [this](const QList<int>& rows, int beforeRow) {
        context_.guard.run([&] { moveRuns(rows, beforeRow); });
    };
    model_.onDropFiles = [this](const QStringList& files, int beforeRow) {
        context_.guard.run([&] { dropFiles(files, beforeRow); });
    };
    connectHandler(context_.guard, &strip_, &QAbstractItemView::clicked, this,
                   &AnimationEditor::showClickedRun);
    connect(context_.history, &History::changed, this, &AnimationEditor::showUndoNames);
}

QAction* AnimationEditor::addItem(QMenu* menu, const QString& name, const QString& caption,
                                  const QKeySequence& keys, void (AnimationEditor::*handler)()) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    if (!keys.isEmpty()) {
        item->setShortcut(keys);
    }
    connectHandler(context_.guard, item, &QAction::triggered, this, handler);
    return item;
}

void AnimationEditor::addItems(QMenu* menu) {
    undoItem_ = addItem(menu, QStringLiteral("actionUndo"), QStringLiteral("元に戻す"),
                        QKeySequence::Undo, &AnimationEditor::undo);
    redoItem_ = addItem(menu, QStringLiteral("actionRedo"), QStringLiteral("やり直し"), {},
                        &AnimationEditor::redo);
    redoItem_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menu->addSeparator();
    QAction* cutItem = addItem(menu, QStringLiteral("actionCut"), QStringLiteral("切り取り"),
                               QKeySequence(Qt::CTRL | Qt::Key_X), &AnimationEditor::cut);
    QAction* copyItem = addItem(menu, QStringLiteral("actionCopy"), QStringLiteral("コピー"),
                                QKeySequence(Qt::CTRL | Qt::Key_C), &AnimationEditor::copy);
    pasteItem_ = addItem(menu, QStringLiteral("actionPaste"), QStringLiteral("貼り付け"),
                         QKeySequence(Qt::CTRL | Qt::Key_V), &AnimationEditor::paste);
    QAction* deleteItem = addItem(menu, QStringLiteral("actionDelete"), QStringLiteral("削除"),
                                  QKeySequence(Qt::Key_Delete), &AnimationEditor::deleteFrames);
    QAction* duplicateItem =
        addItem(menu, QStringLiteral("actionDuplicate"), QStringLiteral("複製"),
                QKeySequence(Qt::CTRL | Qt::Key_D), &AnimationEditor::duplicate);
    QAction* reverseItem = addItem(menu, QStringLiteral("actionReverse"), QStringLiteral("逆順"),
                                   {}, &AnimationEditor::reverse);
    menu->addSeparator();
    QAction* longerItem = addItem(menu, QStringLiteral("actionLonger"), QStringLiteral("長くする"),
                                  QKeySequence(Qt::Key_Plus), &AnimationEditor::lengthen);
    QAction* shorterItem =
        addItem(menu, QStringLiteral("actionShorter"), QStringLiteral("短くする"),
                QKeySequence(Qt::Key_Minus), &AnimationEditor::shorten);
    menu->addSeparator();
    insertItem_ = addItem(menu, QStringLiteral("actionInsertPictures"), QStringLiteral("絵を挿入…"),
                          {}, &AnimationEditor::insertPictures);
    selectionItems_ = {cutItem,     copyItem,   deleteItem, duplicateItem,
                       reverseItem, longerItem, shorterItem};
    connect(strip_.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AnimationEditor::updateItems);
    connect(&model_, &QAbstractItemModel::modelReset, this, &AnimationEditor::updateItems);
    showUndoNames();
    updateItems();
}

void AnimationEditor::setStripShown(bool shown) {
    stripShown_ = shown;
    updateItems();
}

void AnimationEditor::updateItems() {
    if (!pasteItem_) {
        return;
    }
    const bool chosen = stripShown_ && strip_.selectionModel()->hasSelection();
    for (QAction* item : std::as_const(selectionItems_)) {
        item->setEnabled(chosen);
    }
    pasteItem_->setEnabled(stripShown_ && !clipboard_.isEmpty());
    insertItem_->setEnabled(stripShown_);
}

void AnimationEditor::showUndoNames() {
    if (!undoItem_) {
        return;
    }
    const History& history = *context_.history;
    undoItem_->setEnabled(history.canUndo());
    undoItem_->setText(history.canUndo() ? QStringLiteral("元に戻す：") + history.undoName()
                                         : QStringLiteral("元に戻す"));
    redoItem_->setEnabled(history.canRedo());
    redoItem_->setText(history.canRedo() ? QStringLiteral("やり直し：") + history.redoName()
                                         : QStringLiteral("やり直し"));
}

void AnimationEditor::keepFrameShown(int frame) {
    if (!playback_.isPlaying() && frame > 0) {
        playback_.showFrame(frame);
    }
}

bool AnimationEditor::apply(const QString& name, const FrameSequence& edited) {
    if (playback_.isPlaying()) {
        playback_.stop();
    }
    if (refuseCellCount(context_.platform, int(edited.size()))) {
        return false;
    }
    const int frame = playback_.frameOnScreen();
    context_.guard.recordStep(name);
    context_.state.setSequence(edited);
    keepFrameShown(frame);
    return true;
}

void AnimationEditor::step(void (History::*direction)()) {
    if (playback_.isPlaying()) {
        playback_.stop();
    }
    const int frame = playback_.frameOnScreen();
    (context_.history->*direction)();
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
    if (apply(QStringLiteral("切り取り"), edits::remove(model_.sequence(), rows))) {
        clipboard_ = std::move(taken);
        updateItems();
    }
}

void AnimationEditor::copy() {
    clipboard_ = edits::taken(model_.sequence(), strip_.chosenRows());
    updateItems();
}

void AnimationEditor::paste() {
    const int at = frameAfterRun(model_.sequence(), strip_.currentRun());
    apply(QStringLiteral("貼り付け"), edits::insert(model_.sequence(), at, clipboard_));
}

void AnimationEditor::deleteFrames() {
    apply(QStringLiteral("削除"), edits::remove(model_.sequence(), strip_.chosenRows()));
}

void AnimationEditor::duplicate() {
    apply(QStringLiteral("複製"), edits::duplicate(model_.sequence(), strip_.chosenRows()));
}

void AnimationEditor::reverse() {
    apply(QStringLiteral("逆順"), edits::reverse(model_.sequence(), strip_.chosenRows()));
}

void AnimationEditor::lengthen() {
    apply(QStringLiteral("長くする"), edits::lengthen(model_.sequence(), strip_.chosenRows()));
}

void AnimationEditor::shorten() {
    apply(QStringLiteral("短くする"), edits::shorten(model_.sequence(), strip_.chosenRows()));
}

void AnimationEditor::insertPictures() {
    Platform& platform = context_.platform;
    const QStringList files =
        platform.chooseOpenFiles({QStringLiteral("絵を挿入"),
                                  platform.currentDirectory(),
                                  {QStringLiteral("画像 (*.bmp *.gif *.jpg *.jpeg *.png)")}});
    if (files.isEmpty()) {
        return;
    }
    insertFiles(files, frameAfterRun(model_.sequence(), strip_.currentRun()));
}

void AnimationEditor::insertFiles(const QStringList& files, int at) {
    if (playback_.isPlaying()) {
        playback_.stop();
    }
    Result<QList<Frame>> frames = [&] {
        const BusyCursor hourglass;
        return readPictureFrames(context_.platform, context_.state, files);
    }();
    apply(QStringLiteral("絵の挿入"),
          edits::insert(model_.sequence(), at, std::move(frames).take()));
}

void AnimationEditor::moveRuns(const QList<int>& rows, int beforeRow) {
    apply(QStringLiteral("移動"), edits::move(model_.sequence(), rows, beforeRow));
}

void AnimationEditor::dropFiles(const QStringList& files, int beforeRow) {
    const QList<FrameRun>& runs = model_.runs();
    const int at =
        beforeRow < runs.size() ? runs.at(beforeRow).first : int(model_.sequence().size());
    insertFiles(files, at);
}

void AnimationEditor::showClickedRun(const QModelIndex& index) {
    if (index.isValid()) {
        playback_.showFrame(index.data(CellStripModel::FirstFrameRole).toInt());
    }
}

void AnimationEditor::addStepKeys(QWidget* window) {
    const std::pair<QKeySequence, void (AnimationEditor::*)()> keys[] = {
        {QKeySequence(Qt::Key_Left), &AnimationEditor::stepBack},
        {QKeySequence(Qt::Key_Right), &AnimationEditor::stepOn},
        {QKeySequence(Qt::Key_Home), &AnimationEditor::showFirstFrame},
        {QKeySequence(Qt::Key_End), &AnimationEditor::showLastFrame},
    };
    for (const auto& [key, handler] : keys) {
        auto* action = new QAction(window);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        connectHandler(context_.guard, action, &QAction::triggered, this, handler);
    }
}

void AnimationEditor::stepBy(int delta) {
    playback_.showFrame(playback_.frameOnScreen() + delta);
}

void AnimationEditor::stepBack() {
    stepBy(-1);
}

void AnimationEditor::stepOn() {
    stepBy(1);
}

void AnimationEditor::showFirstFrame() {
    playback_.showFrame(0);
}

void AnimationEditor::showLastFrame() {
    playback_.showFrame(context_.state.cellCount() - 1);
}

}  // namespace pp
