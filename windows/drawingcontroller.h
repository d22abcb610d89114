// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/pointersample.h"
#include "drawing/strokewidth.h"
#include "formats/error.h"
#include "platform/workerpool.h"
#include "windows/appcontext.h"
#include "windows/menutable.h"

#include <QColor>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QMainWindow;
class QToolBar;

namespace pp {

class AnimationEditor;
class DrawingSession;
class DrawingTool;
class FrameView;
class PictureCache;
class StepName;
class ViewModes;

// The 「描く」 menu and its tool bar: drawing on and off, the tools, widths and colour, new
// drawings, and the strokes of the mouse and the pen on the picture area, each handed to the
// drawing session (transactions/drawingsession.h), which keeps the drawings and their files.
class DrawingController : public QObject {
    Q_OBJECT

public:
    DrawingController(AppContext& context, ViewModes& views, FrameView& view, PictureCache& cache,
                      AnimationEditor& editor, std::function<void()> relayout, QObject* parent);
    ~DrawingController() override;

    // The rows of the 「描く」 menu, for the window's menu table.
    std::vector<MenuRow> menuRows();
    // Takes the items the table made, and makes the tool bar of `window` from them.
    void addToolBar(QMainWindow& window, const QHash<QString, QAction*>& made);
    // Sets the texts of the tool bar again, in the language of the moment; the menu's are the
    // window's.
    void retranslate();

    bool drawingOn() const { return on_; }
    void setDrawingOn(bool on);
    // The tool bar shows while drawing is on, but not on a full screen.
    void showToolBar();
    DrawingSession& session() { return *session_; }
    QColor colour() const { return colour_; }

    // The colours of the swatches, black first.
    static const std::vector<QColor>& swatchColours();

Q_SIGNALS:
    void drawingOnChanged(bool on);

private:
    // The handlers.
    void toggleDrawing();
    void newDrawing();
    void newDrawingFromThis();
    void makeNewDrawing(bool fromThis);
    void chooseColour();
    void chooseSwatch(QColor colour);
    void clearDrawing();
    void drawElsewhere();
    void press(const PointerSample& sample);
    void move(const PointerSample& sample);
    void release(const PointerSample& sample);

    // Displays that follow the drawings.
    void showChange(const QString& path, const QRect& rect);
    void showDrawing(const QString& path);
    void reportSaveFailure(const pp::Error& error);

    std::unique_ptr<DrawingTool> makeTool(QSize drawingSize, bool eraserEnd) const;
    StepName toolName(bool eraserEnd) const;
    // A position in the view as a position in the drawing of the frame on screen.
    PointerSample inDrawing(const PointerSample& sample) const;
    void showColour();

    AppContext& context_;
    ViewModes& views_;
    FrameView& view_;
    PictureCache& cache_;
    AnimationEditor& editor_;
    std::function<void()> relayout_;
    // The thread the drawings are saved on, at the interface's own priority: a save waits for
    // no decoding and is not starved on a busy machine (at the background pool's lower
    // priority a full-HD drawing took 0.7 to 0.9 s to save with the load at 5 to 8 on two
    // cores, against 60 ms at normal priority), and a stroke is on disk within a second.
    std::unique_ptr<WorkerPool> saves_;
    DrawingSession* session_ = nullptr;
    bool on_ = false;
    // The tool chosen: its row in the table of tools, the pencil's first.
    int tool_ = 0;
    int width_ = int(StrokeWidth::Normal);
    QColor colour_ = Qt::black;
    // The size of the drawing the stroke under way draws on.
    QSize strokeSize_;
    ChoiceGroup* toolItems_ = nullptr;
    ChoiceGroup* widthItems_ = nullptr;
    QActionGroup* swatches_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QAction* backItem_ = nullptr;
    QAction* onItem_ = nullptr;
};

}  // namespace pp
