// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "transactions/drawingpixels.h"
#include "transactions/history.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

namespace pp {

// A stroke, fill or clear as a step of the history: the rectangle of the drawing it changed,
// before and after, and the animation before and after (the frames showing the drawing with its
// new small picture, and pointed to a new copy when the stroke made one). Undo and redo put the
// rectangle's pixels back into the drawing through `pixels`, which saves it and says so.
//
// The rectangles are kept packed: a drawing is mostly paper and a few colours, which zstd packs
// to a tenth and less, so a hundred long strokes on a full-HD drawing keep a few megabytes
// instead of tens.
class DrawingStep : public HistoryStep {
public:
    DrawingStep(AnimationState& state, DrawingPixels& pixels, const StepName& name,
                const AnimationData& before, AnimationData after, QString path, QRect rect,
                const QImage& beforePixels, const QImage& afterPixels);

protected:
    void perform(AnimationState& state) override;
    void undone() override;
    void forget() override;
    void visitFrames(const std::function<void(FrameList&)>& visit) override {
        visit(after_.frames);
    }

private:
    struct Packed {
        QByteArray bytes;
        QImage::Format format = QImage::Format_Invalid;
    };
    static Packed pack(const QImage& pixels);
    QImage unpack(const Packed& packed) const;

    DrawingPixels& pixels_;
    AnimationData after_;
    QString path_;
    QRect rect_;
    Packed beforePixels_;
    Packed afterPixels_;
    bool fresh_ = true;
};

}  // namespace pp
