// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/pointersample.h"
#include "drawing/strokewidth.h"
#include "formats/error.h"
#include "windows/appcontext.h"
#include "windows/menutable.h"

#include <QColor>
#include <QObject>

#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QMainWindow;
class QToolBar;

namespace pp {

class DrawingSession;
class DrawingTool;
class FrameStepper;
class FrameView;
class PictureCache;
class Playback;
class StepName;
class ViewModes;

// The 「描く」 menu and its tool bar: drawing on and off, the tools, widths and colour, new
// drawings, and the strokes of the mouse and the pen on the picture area, each handed to the
// drawing session (transactions/drawingsession.h), which keeps the drawings and their files.
class DrawingController : public QObject {
    Q_OBJECT

public:
    // Draws on `view`, whose frames decoded at its size come from `cache`; drawing on and off is
    // the choice `views` keeps; the tool bar's arrows step through the frames with `stepper`.
    DrawingController(AppContext& context, ViewModes& views, FrameView& view, PictureCache& cache,
                      FrameStepper& stepper, QObject* parent);

    // The rows of the 「描く」 menu, for the window's menu table.
    std::vector<MenuRow> menuRows();
    // Takes the items the table made, and makes the tool bar of `window` from them.
    void addToolBar(QMainWindow& window, const QHash<QString, QAction*>& made);
    // Sets the texts of the tool bar again, in the language of the moment; the menu's are the
    // window's.
    void retranslate();

    QColor colour() const { return colour_; }

    // The colours of the swatches, black first.
    static const std::vector<QColor>& swatchColours();

private:
    // The handlers.
    void toggleDrawing();
    // The tool bar shows while the view's choices say so.
    void showToolBar();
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
    FrameStepper& stepper_;
    Playback& playback_;
    DrawingSession& session_;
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
