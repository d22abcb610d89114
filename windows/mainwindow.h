// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationstate.h"
#include "animation/playback.h"
#include "windows/appcontext.h"
#include "windows/handlerguard.h"

#include <QMainWindow>
#include <QRegion>
#include <QTimer>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;

namespace pp {

class AnimationEditor;
class AnimationSaver;
class CellStrip;
class CellStripModel;
class FrameView;
class PictureCache;
class Thumbnails;

// The main window: the picture area, 「開始」 and 「ストップ！」, the frame counter over the cell
// count, and the menus from which everything else is reached. Its displays and check marks
// show the shared animation state; the handlers hand the work to the state and to playback.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(AppContext& context);
    ~MainWindow() override;

    void initialise();
    // Makes files and folders the animation (pictures, or one package), whole or not at all;
    // playback stops first. A failure is shown in the program's message box, and handed to
    // `echo` first when one is given.
    Status openFiles(const QStringList& inputs,
                     const std::function<void(const QString&)>& echo = nullptr);

    Playback& playback() { return playback_; }
    FrameView& frameView() { return *frameView_; }

    // The zoom of 「ウィンドウに合わせる」 among 1, 2 and 3.
    static constexpr int kZoomFit = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption);
    QMenu* addMenu(QWidget* parent, const QString& name, const QString& caption);
    // Connects a signal to a handler of this window (a member function taking no arguments),
    // run under the handler guard.
    template <class Sender, class Signal>
    void on(Sender* sender, Signal signal, void (MainWindow::*handler)()) {
        connectHandler(context_.guard, sender, signal, this, handler);
    }
    // An item of a group of values (counts, rates): its handler gets the item's value.
    QAction* addValueItem(QMenu* menu, QActionGroup* group, const QString& name,
                          const QString& caption, int value, void (MainWindow::*handler)(int));

    // The handlers of the menus and buttons.
    void updateContinueItem();
    void loadCellsFromStart();
    void continueLoadingCells();
    void chooseCountPreset(int count);
    void chooseRate(int rate);
    void quitProgram();
    void startPlayback();
    void stopPlayback();
    void toggleLoop();
    // Shows one of the secondary windows, made at its first use.
    template <auto window>
    void showWindow();
    void saveAnimation();

    // 「表示」→「セル一覧」: the strip under the picture area, the window taller by its height.
    void showCellStrip(bool shown);
    // 「表示」's sizes, full screen, proportions and light table.
    void chooseZoom(int zoom);
    void showFullScreenView(bool on);
    void playOrStop();
    void keepAspect(bool keep);
    void showLightTable(bool on);
    // Sizes the window and shows or hides its parts for the view chosen.
    void applyViewMode();
    // The picture area from the client's size, the controls under it.
    void placeControls();
    // Frames decoded at the picture area's size whenever it differs from the designed one.
    void updateCacheTarget();
    void addStepKeys();
    void stepBy(int delta);
    void stepBack();
    void stepOn();
    void showFirstFrame();
    void showLastFrame();
    void followFrameOnScreen(int counter);

    // Displays and marks that follow the state and playback.
    void showCount(int count);
    void showCountMark(int mark);
    void showRateMark(int rate);
    void showCounter(int counter);
    void enableStart();

    AppContext& context_;
    Playback playback_;
    FrameView* frameView_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QLabel* counterLabel_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QMenu* mainMenu_ = nullptr;
    QAction* continueItem_ = nullptr;
    QAction* loopItem_ = nullptr;
    // The count items (5, 10, 30, 50 and 「自分で決める」) and the rate items, each group with
    // one item checked: the state's mark.
    QActionGroup* countItems_ = nullptr;
    QActionGroup* rateItems_ = nullptr;
    // Counter texts made once, so that a tick only hands a shared string to the label.
    std::array<QString, kSlotCount + 3> counterTexts_;
    QRegion counterRegion_;
    AnimationSaver* saver_ = nullptr;
    QWidget* client_ = nullptr;
    QSize clientSize_;
    Thumbnails* thumbnails_ = nullptr;
    CellStripModel* stripModel_ = nullptr;
    CellStrip* strip_ = nullptr;
    AnimationEditor* editor_ = nullptr;
    QAction* stripItem_ = nullptr;
    QActionGroup* zoomItems_ = nullptr;
    QAction* fullScreenItem_ = nullptr;
    QAction* leaveFullScreen_ = nullptr;
    QAction* playOrStop_ = nullptr;
    QAction* keepAspectItem_ = nullptr;
    QAction* lightTableItem_ = nullptr;
    int zoom_ = 1;
    bool fullScreen_ = false;
    // A control under the picture area: where the design put it, and whether it keeps its
    // distance from the area's right edge (else from its left edge).
    struct Placed {
        QWidget* widget;
        QPoint designed;
        bool followsRight;
    };
    std::vector<Placed> controls_;
    PictureCache* cache_ = nullptr;
    QTimer resizeSettle_;
};

}  // namespace pp
