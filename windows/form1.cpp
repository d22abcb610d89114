/*
 * Main window, built in code: a fixed client area holding the frame view, the two buttons, two
 * number labels and a drawn slanting line, all placed in twips, plus a menu bar. The constructor
 * registers its Playback in the shared context and clears it again in the destructor. It also
 * connects state and playback signals so that any change redraws marks and labels through refresh
 * and showCounter. Form_Load has to run after construction, because it gives the state its picture
 * size from the finished view. Menu handlers run through the context's guard and then refresh.
 * Closing stops the timer and quits the whole program.
 */
#include "form1.h"

#include "animationstate.h"
#include "appicon.h"
#include "forms.h"
#include "frameview.h"
#include "handlerguard.h"
#include "numberlabel.h"
#include "platform.h"
#include "twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

namespace pp {

namespace {

// The slanting stroke between the frame counter and the cell count.
class LineWidget : public QWidget {
public:
    // The widget covers the bounding box of both endpoints in either direction, grown by one pixel
    // to the right and down so the line's last pixel is not clipped.
    LineWidget(QPoint from, QPoint to, QWidget* parent) : QWidget(parent), from_(from), to_(to) {
        setObjectName(QStringLiteral("Line1"));
        // Clicks fall through to whatever lies beneath the stroke.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(QRect(from, to).normalized().adjusted(0, 0, 1, 1));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        // The endpoints are kept in the parent's coordinates, so subtracting pos() turns them into
        // this widget's own.
        p.drawLine(from_ - pos(), to_ - pos());
    }

private:
    QPoint from_;
    QPoint to_;
};

// Both counters share this look: right-aligned digits on a filled background, starting at "0".
QLabel* makeNumberLabel(const QString& name, QRect geometry, QWidget* parent) {
    auto* label = new NumberLabel(QStringLiteral("0"), parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // A fixed size: a new text then asks the window for no layout pass, which the frame counter
    // would otherwise do on every tick.
    label->setFixedSize(geometry.size());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xFF));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

}  // namespace

// context_ is declared before playback_, so the context is ready when playback is built with its
// state and this window.
Form1::Form1(AppContext& context) : context_(context), playback_(context.state, this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ぽてりこアニメーション"));
    setWindowIcon(appIcon());
    // Index i holds the digits of i, for example counterTexts_[7] is "7", up to kSlotCount + 2.
    for (std::size_t i = 0; i < counterTexts_.size(); ++i) {
        counterTexts_[i] = QString::number(i);
    }
    // The context points at this window's playback only while the window exists; the destructor
    // resets it to null.
    context_.playback = &playback_;
    buildControls();
    buildMenus();

    connect(&context_.state, &AnimationState::changed, this, &Form1::refresh);
    // A visibility change goes straight to the view and does not pass through refresh.
    connect(&context_.state, &AnimationState::visibilityChanged, img_, &FrameView::showNewFrame);
    connect(&playback_, &Playback::counterChanged, this, &Form1::showCounter);
    connect(&playback_, &Playback::modeChanged, this, &Form1::refresh);
}

Form1::~Form1() {
    context_.playback = nullptr;
}

void Form1::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client has a fixed size, so the adjustSize call in Form_Load fits the window around it
    // and the menu bar.
    client->setFixedSize(twipsSize(4440, 3330));
    setCentralWidget(client);

    img_ = new FrameView(context_.state, client);
    img_->setGeometry(twipsRect(240, 120, 3975, 2535));

    command1_ = new QPushButton(QStringLiteral("開始"), client);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(twipsRect(600, 2760, 1095, 495));
    command2_ = new QPushButton(QStringLiteral("ストップ！"), client);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setGeometry(twipsRect(2040, 2760, 1095, 495));
    setTabOrder(command1_, command2_);

    label1_ = makeNumberLabel(QStringLiteral("Label1"), twipsRect(3360, 2760, 375, 255), client);
    // The stroke runs down and to the left, from the top of Label2's left edge to below Label1's
    // right edge, like the slash of a fraction.
    new LineWidget(QPoint(px(3960), px(2760)), QPoint(px(3720), px(3120)), client);
    label2_ = makeNumberLabel(QStringLiteral("Label2"), twipsRect(3960, 2880, 375, 255), client);

    connectHandler(context_.guard, command1_, &QPushButton::clicked, this, &Form1::Command1_Click);
    connectHandler(context_.guard, command2_, &QPushButton::clicked, this, &Form1::Command2_Click);
}

QAction* Form1::addItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// parent must be either the menu bar or a QMenu. Both the menu and its menu action get the name,
// so a lookup by name finds either of them.
QMenu* Form1::addMenu(QWidget* parent, const QString& name, const QString& caption) {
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

template <class Fn>
void Form1::onAction(QAction* action, Fn handler) {
    // Qt flips a checkable item's mark on its own; refresh puts the marks back to the state's.
    connect(action, &QAction::triggered, this, [this, handler] {
        context_.guard.run([&] { handler(); });
        refresh();
    });
}

void Form1::buildMenus() {
    QMenuBar* bar = menuBar();
    // The menu bar stays inside the window instead of moving to a platform-wide menu bar.
    bar->setNativeMenuBar(false);
    // The lambdas below hold this Forms object itself, so it must outlive the menus.
    Forms& forms = *context_.forms;

    m1_ = addMenu(bar, QStringLiteral("m1"), QStringLiteral("メニュー"));
    QMenu* m11 = addMenu(m1_, QStringLiteral("m11"), QStringLiteral("アニメセルのロード"));
    QAction* m1st = addItem(m11, QStringLiteral("m1st"), QStringLiteral("はじめから"));
    m1con_ = addItem(m11, QStringLiteral("m1con"), QStringLiteral("つづきから"));
    QAction* m111 = addItem(m1_, QStringLiteral("m111"), QStringLiteral("サンプルアニメのロード"));
    m1_->addSeparator()->setObjectName(QStringLiteral("haihun1"));
    QAction* m12 = addItem(m1_, QStringLiteral("m12"), QStringLiteral("遊び方"));
    m1_->addSeparator()->setObjectName(QStringLiteral("haihun2"));
    QAction* m13 = addItem(m1_, QStringLiteral("m13"), QStringLiteral("終了"));

    QMenu* m2 = addMenu(bar, QStringLiteral("m2"), QStringLiteral("設定"));
    QMenu* m21 = addMenu(m2, QStringLiteral("m21"), QStringLiteral("セル枚数"));
    const std::pair<int, const char16_t*> counts[] = {
        {5, u"5枚"}, {10, u"10枚"}, {30, u"３０枚"}, {50, u"５０枚"}};
    for (const auto& [count, caption] : counts) {
        QAction* item =
            addItem(m21, QStringLiteral("m211(%1)").arg(count), QString::fromUtf16(caption));
        item->setCheckable(true);
        // The map is keyed by count, so refresh can check the one item whose key equals countMark.
        m211_.insert(count, item);
        // Each item copies its own count; for example the 30 item always calls m211_Click(30).
        onAction(item, [this, n = count] { m211_Click(n); });
    }
    // 自分で決める only opens Form3. Its check mark comes from refresh, when countMark equals
    // kCustomCountMark.
    m212_ = addItem(m21, QStringLiteral("m212"), QStringLiteral("自分で決める"));
    m212_->setCheckable(true);
    QMenu* m22 = addMenu(m2, QStringLiteral("m22"), QStringLiteral("コマ間隔"));
    const std::pair<int, const char16_t*> rates[] = {{1, u"1秒間に１コマ"},
                                                     {5, u"１秒間に５コマ"},
                                                     {10, u"１秒間に１０コマ"},
                                                     {24, u"１秒間に２４コマ"}};
    for (const auto& [rate, caption] : rates) {
        QAction* item =
            addItem(m22, QStringLiteral("m221(%1)").arg(rate), QString::fromUtf16(caption));
        item->setCheckable(true);
        m221_.insert(rate, item);
        onAction(item, [this, r = rate] { m221_Click(r); });
    }
    m2->addSeparator()->setObjectName(QStringLiteral("haihun3"));
    m23_ = addItem(m2, QStringLiteral("m23"), QStringLiteral("ループさせる"));
    m23_->setCheckable(true);

    QMenu* m3 = addMenu(bar, QStringLiteral("m3"), QStringLiteral("拡張機能"));
    QAction* m31 = addItem(m3, QStringLiteral("m31"), QStringLiteral("自作セルの登録と読み出し"));
    QAction* m32 = addItem(m3, QStringLiteral("m32"), QStringLiteral("コンバート"));
    QAction* m33 = addItem(m3, QStringLiteral("m33"), QStringLiteral("コンバートファイルのロード"));

    // Each time the menu opens, つづきから is enabled or disabled again from canContinueLoad.
    connect(m1_, &QMenu::aboutToShow, this, [this] { context_.guard.run([this] { m1_Click(); }); });
    onAction(m1st, [this] { m1st_Click(); });
    onAction(m1con_, [this] { m1con_Click(); });
    onAction(m13, [this] { m13_Click(); });
    onAction(m23_, [this] { m23_Click(); });
    onAction(m111, [&forms] { forms.form5.show(); });
    onAction(m12, [&forms] { forms.form4.show(); });
    onAction(m212_, [&forms] { forms.form3.show(); });
    onAction(m31, [&forms] { forms.form6.show(); });
    onAction(m32, [&forms] { forms.form7.show(); });
    onAction(m33, [&forms] { forms.form8.show(); });
}

void Form1::Form_Load() {
    // The frame slots are the state's 500 pictures, all made with the state; the view draws
    // them. Pictures are kept at the view's size in device pixels.
    const qreal dpr = devicePixelRatioF();
    // The target is the view's picture area in device pixels; for example a 250×160 area at ratio
    // 1.5 gives 375×240.
    context_.state.setPictureTarget(
        PictureTarget{(QSizeF(img_->pictureArea()) * dpr).toSize(), dpr});
    adjustSize();
    // つづきから stays disabled until a load is started or the menu is opened.
    m1con_->setEnabled(false);
    refresh();
    showCounter(playback_.counter());
}

void Form1::refresh() {
    const AnimationData& d = context_.state.data();
    label2_->setText(QString::number(d.cellCount));
    for (auto it = m211_.cbegin(); it != m211_.cend(); ++it) {
        // At most one preset is checked, and none when countMark matches no preset.
        it.value()->setChecked(d.countMark == it.key());
    }
    m212_->setChecked(d.countMark == kCustomCountMark);
    for (auto it = m221_.cbegin(); it != m221_.cend(); ++it) {
        it.value()->setChecked(d.rateMark == it.key());
    }
    m23_->setChecked(playback_.loopOn());
    // Only 開始 depends on playback; ストップ！ is never disabled here.
    command1_->setEnabled(!playback_.isPlaying());
    img_->update();
}

void Form1::showCounter(int counter) {
    // Marked dirty with a region made once, the label finds its own repaint request already
    // pending and builds no region on every tick.
    if (label1Region_.boundingRect() != label1_->rect()) {
        label1Region_ = QRegion(label1_->rect());
    }
    label1_->update(label1Region_);
    // Counters outside 0 to kSlotCount + 2, negative ones included, are formatted on each call
    // instead of coming from the cache.
    if (counter >= 0 && counter < int(counterTexts_.size())) {
        label1_->setText(counterTexts_[std::size_t(counter)]);
    } else {
        label1_->setText(QString::number(counter));
    }
}

void Form1::m1_Click() {
    m1con_->setEnabled(context_.state.canContinueLoad());
}

void Form1::m1st_Click() {
    context_.state.setLoadStarted();
    // つづきから becomes available at once, without waiting for the menu to reopen.
    m1con_->setEnabled(true);
    context_.forms->form2.show();
}

void Form1::m1con_Click() {
    const int loaded = context_.state.data().loadedCount;
    // The picker's counter is 1-based and pickPos is 0-based; with 3 cells loaded, the counter
    // shows 4 and pickPos becomes 3.
    context_.forms->form2.get().setCounter(loaded + 1);
    context_.state.setPickPos(loaded);
    context_.forms->form2.show();
}

void Form1::m211_Click(int count) {
    context_.state.choosePresetCount(count);
}

void Form1::m221_Click(int rate) {
    context_.state.chooseRate(rate);
}

void Form1::m13_Click() {
    // close() leads to closeEvent below, which ends the program.
    close();
}

void Form1::Command1_Click() {
    playback_.start();
}

void Form1::Command2_Click() {
    playback_.stop();
}

void Form1::Timer1_Timer() {
    playback_.tick();
}

void Form1::m23_Click() {
    playback_.toggleLoop();
}

void Form1::closeEvent(QCloseEvent* event) {
    // Form_Unload: the whole program ends at once, nothing is saved and nothing is asked.
    event->accept();
    // The timer is stopped before quitting, so no tick arrives while the program ends.
    playback_.timer().stop();
    context_.platform.quit();
}

}  // namespace pp
