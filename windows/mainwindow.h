// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animationstate.h"
#include "appcontext.h"
#include "handlerguard.h"
#include "playback.h"

#include <QMainWindow>
#include <QMap>
#include <QRegion>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace pp {

class AnimationSaver;
class FrameView;

// The main window: the picture area, 「開始」 and 「ストップ！」, the frame counter over the cell
// count, and the menus from which everything else is reached. Its displays and check marks
// show the shared animation state; the handlers hand the work to the state and to playback.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(AppContext& context);
    ~MainWindow() override;

    void initialise();
    void updateContinueItem();
    void loadCellsFromStart();
    void continueLoadingCells();
    void chooseCountPreset(int count);
    void chooseRate(int rate);
    void quitProgram();
    void startPlayback();
    void stopPlayback();
    void toggleLoop();
    // Makes files and folders the animation (pictures, or one package), whole or not at all;
    // playback stops first. A failure is shown in the program's message box, and handed to
    // `echo` first when one is given.
    Status openFiles(const QStringList& inputs,
                     const std::function<void(const QString&)>& echo = nullptr);

    Playback& playback() { return playback_; }
    FrameView& frameView() { return *frameView_; }
    AnimationSaver& animationSaver() { return *saver_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption);
    QMenu* addMenu(QWidget* parent, const QString& name, const QString& caption);
    // Connects a signal to a handler of this window (a member function or any callable taking
    // no arguments), run under the handler guard.
    template <class Sender, class Signal, class Handler>
    void on(Sender* sender, Signal signal, Handler handler) {
        connectHandler(context_.guard, sender, signal, this, handler);
    }
    // Brings displays, marks and buttons in line with the state.
    void refresh();
    void showCounter(int counter);

    AppContext& context_;
    Playback playback_;
    FrameView* frameView_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QLabel* counterLabel_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QMenu* mainMenu_ = nullptr;
    QAction* continueItem_ = nullptr;
    QAction* customCountItem_ = nullptr;
    QAction* loopItem_ = nullptr;
    QMap<int, QAction*> countItems_;
    QMap<int, QAction*> rateItems_;
    // Counter texts made once, so that a tick only hands a shared string to the label.
    std::array<QString, kSlotCount + 3> counterTexts_;
    QRegion counterRegion_;
    std::unique_ptr<AnimationSaver> saver_;
};

}  // namespace pp
