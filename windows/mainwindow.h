// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationstate.h"
#include "animation/playback.h"
#include "windows/appcontext.h"
#include "windows/handlerguard.h"
#include "windows/menutable.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QPushButton;

namespace pp {

class AnimationEditor;
class AnimationSaver;
class CellStrip;
class CellStripModel;
class DrawingController;
class FrameStepper;
class FrameView;
class NumberLabel;
struct RecentEntry;
class PictureCache;
class Thumbnails;
class ViewModes;

// The main window: the picture area, 「開始」 and 「ストップ！」, the frame counter over the cell
// count, and the menus from which everything else is reached. It lays out what the view's
// choices (ViewModes) ask for; its displays and check marks show the shared animation state and
// those choices; its handlers hand the work to the state, to playback and to the editor.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(AppContext& context);

    void initialise();
    // Makes files and folders the animation (pictures, or one package), whole or not at all;
    // playback stops first. A failure is shown in the program's message box, and handed to
    // `echo` first when one is given.
    Status openFiles(const QStringList& inputs,
                     const std::function<void(const QString&)>& echo = nullptr);

    FrameView& frameView() { return *frameView_; }
    DrawingController& drawing() { return *drawing_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    // Sets every text of the window and its menus again, in the language of the moment.
    void retranslate();
    // The texts of the window itself: its title and buttons.
    void setOwnTexts();
    // The keys of the whole window that no menu item carries.
    void addWindowKeys();
    // Connects a signal to a handler of this window (a member function taking no arguments),
    // run under the handler guard.
    template <class Sender, class Signal>
    void on(Sender* sender, Signal signal, void (MainWindow::*handler)()) {
        connectHandler(context_.guard, sender, signal, this, handler);
    }

    // The handlers of the menus and buttons.
    void updateContinueItem();
    void loadCellsFromStart();
    void continueLoadingCells();
    void chooseCountPreset(int count);
    void chooseRate(int rate);
    // Shows one of the secondary windows, made at its first use.
    template <auto window>
    void showWindow();
    void saveAnimation();
    // 「前回のアニメを開く」, offered while an earlier run left an animation.
    void restoreLastAnimation();
    void updateRestoreItem();
    // 「最近のアニメ」: its items made anew each time it opens.
    void fillRecentMenu();
    void openRecent(const RecentEntry& entry);
    // On a full screen the buttons are hidden: the space bar plays and stops.
    void playOrStop();

    // What the view's choices change in the window.
    void showCellStrip(bool shown);
    void showZoom(int zoom);
    void fillScreen(bool on);
    // Sizes the window and shows or hides its parts for the view chosen.
    void applyViewMode();
    // The picture area from the client's size, the controls under it.
    void placeControls();
    // Frames decoded at the picture area's size whenever it differs from the designed one.
    void updateCacheTarget();
    void followFrameOnScreen(int counter);

    // Displays that follow the state and playback.
    void enableStart();

    AppContext& context_;
    Playback& playback_;
    ViewModes* views_ = nullptr;
    FrameView* frameView_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    NumberLabel* counterLabel_ = nullptr;
    NumberLabel* countLabel_ = nullptr;
    MenuTree menus_;
    QAction* continueItem_ = nullptr;
    QAction* loopItem_ = nullptr;
    QAction* restoreItem_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    // The exclusive choices of 「設定」 and 「表示」: each shows the state's mark.
    ChoiceGroup* countItems_ = nullptr;
    ChoiceGroup* rateItems_ = nullptr;
    ChoiceGroup* zoomItems_ = nullptr;
    ChoiceGroup* languageItems_ = nullptr;
    QAction* stripItem_ = nullptr;
    QAction* fullScreenItem_ = nullptr;
    QAction* keepAspectItem_ = nullptr;
    QAction* lightTableItem_ = nullptr;
    QAction* leaveFullScreen_ = nullptr;
    QAction* playOrStop_ = nullptr;
    AnimationSaver* saver_ = nullptr;
    QWidget* client_ = nullptr;
    Thumbnails* thumbnails_ = nullptr;
    CellStripModel* stripModel_ = nullptr;
    CellStrip* strip_ = nullptr;
    AnimationEditor* editor_ = nullptr;
    FrameStepper* stepper_ = nullptr;
    DrawingController* drawing_ = nullptr;
    // A control under the picture area: where the design put it, and whether it keeps its
    // distance from the area's right edge (else from its left edge).
    struct Placed {
        QWidget* widget;
        QPoint designed;
        bool followsRight;
    };
    std::vector<Placed> controls_;
    // Where the window was before it filled the screen, to come back there; none when the run
    // began on a full screen.
    std::optional<QRect> normalGeometry_;
    PictureCache* cache_ = nullptr;
    QTimer resizeSettle_;
};

}  // namespace pp
