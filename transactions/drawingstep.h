// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "transactions/history.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace pp {

class DrawingSession;

// A stroke, fill or clear as a step of the history: the rectangle of the drawing it changed,
// before and after, and the animation before and after (the frames showing the drawing with its
// new small picture, and pointed to a new copy when the stroke made one). Undo and redo put the
// rectangle's pixels back into the drawing, which is then saved.
class DrawingStep : public HistoryStep {
public:
    DrawingStep(AnimationState& state, DrawingSession& session, const QString& name,
                const AnimationData& before, AnimationData after, QString path, QRect rect,
                QImage beforePixels, QImage afterPixels);

protected:
    void perform(AnimationState& state) override;
    void undone() override;
    void forget() override;

private:
    DrawingSession& session_;
    AnimationData after_;
    QString path_;
    QRect rect_;
    QImage beforePixels_;
    QImage afterPixels_;
};

}  // namespace pp
