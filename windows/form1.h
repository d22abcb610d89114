#pragma once

#include "animationstate.h"
#include "appcontext.h"
#include "playback.h"

#include <QMainWindow>
#include <QMap>
#include <QRegion>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace pp {

class FrameView;

// The main window: the picture area, 「開始」 and 「ストップ！」, the frame counter over the cell
// count, and the menus from which everything else is reached. Its displays and check marks
// show the shared animation state; the handlers hand the work to the state and to playback.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(AppContext& context);
    ~Form1() override;

    void Form_Load();
    void m1_Click();
    void m1st_Click();
    void m1con_Click();
    void m211_Click(int count);
    void m221_Click(int rate);
    void m13_Click();
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    void m23_Click();

    Playback& playback() { return playback_; }
    FrameView& frameView() { return *img_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption);
    QMenu* addMenu(QWidget* parent, const QString& name, const QString& caption);
    template <class Fn>
    void onAction(QAction* action, Fn handler);
    // Brings displays, marks and buttons in line with the state.
    void refresh();
    void showCounter(int counter);

    AppContext& context_;
    Playback playback_;
    FrameView* img_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QMenu* m1_ = nullptr;
    QAction* m1con_ = nullptr;
    QAction* m212_ = nullptr;
    QAction* m23_ = nullptr;
    QMap<int, QAction*> m211_;
    QMap<int, QAction*> m221_;
    // Counter texts made once, so that a tick only hands a shared string to the label.
    std::array<QString, kSlotCount + 3> counterTexts_;
    QRegion label1Region_;
};

}  // namespace pp
