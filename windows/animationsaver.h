// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animexport/exporttypes.h"
#include "platform/taskrunner.h"
#include "windows/appcontext.h"

#include <QObject>
#include <QPointer>

#include <atomic>

class QAction;
class QProgressDialog;
class QWidget;

namespace pp {

// 「GIFアニメ・動画で保存」: asks the desktop's save dialog for a file, then writes the animation
// as an animated GIF, WebP or PNG, or an MP4 or WebM video, on the export thread (its frames on
// the background pool), with a progress dialog that can cancel it when it takes longer than a
// moment.
class AnimationSaver : public QObject {
    Q_OBJECT

public:
    // `pictureArea` gives the colour of the empty picture area; `item` is disabled while a
    // save runs.
    AnimationSaver(AppContext& context, QWidget& pictureArea, QAction& item, QObject* parent);
    ~AnimationSaver() override;

    // Runs under the handler guard: a refusal throws.
    void chooseFileAndSave();
    // From the start of a save until its end has been handled and finished() emitted.
    bool isSaving() const { return saving_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The save ended (written, failed or cancelled) and its message, if any, was shown.
    void finished();

private:
    void start(ExportJob job);
    // The progress dialog's texts in the current language.
    void retranslateProgress();
    void showProgress(int done, int total);
    void finish(const Status& status);

    AppContext& context_;
    QWidget& pictureArea_;
    QAction& item_;
    QString lastFolder_;
    bool saving_ = false;
    std::atomic<bool> cancelled_ = false;
    QPointer<QProgressDialog> progress_;
    // Last, so that it goes first: the export reports to this object until it ends.
    TaskGroup exporting_;
};

}  // namespace pp
