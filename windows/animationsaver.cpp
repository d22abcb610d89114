// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/animationsaver.h"

#include "animation/animationstate.h"
#include "animation/playback.h"
#include "animexport/animationexport.h"
#include "animexport/exportformats.h"
#include "platform/platform.h"
#include "platform/workpools.h"
#include "transactions/exportjob.h"
#include "windows/handlerguard.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QProgressDialog>
#include <QWidget>

namespace pp {
namespace {

// The title of the save dialog and of the progress dialog: the text of the menu item.
const char* const kTitle = QT_TRANSLATE_NOOP("pp::AnimationSaver", "Save as GIF or video");

// How long an export runs before its progress dialog appears.
constexpr int kProgressDelayMs = 500;

// The file name with the extension of the chosen filter added when it has none of ours.
QString withExtension(const QString& path, const QString& filter) {
    if (exportFormatForPath(path)) {
        return path;
    }
    for (const ExportFormatInfo& format : exportFormats()) {
        if (format.filterText() == filter) {
            return path + u'.' + format.extension;
        }
    }
    return path + u'.' + exportFormats().front().extension;
}

QStringList filterTexts() {
    QStringList texts;
    for (const ExportFormatInfo& format : exportFormats()) {
        texts.append(format.filterText());
    }
    return texts;
}

}  // namespace

AnimationSaver::AnimationSaver(AppContext& context, QWidget& pictureArea, QAction& item,
                               QObject* parent)
    : QObject(parent),
      context_(context),
      pictureArea_(pictureArea),
      item_(item),
      exporting_(context.workers.exports()) {}

AnimationSaver::~AnimationSaver() {
    cancelled_ = true;
    exporting_.wait();
}

void AnimationSaver::chooseFileAndSave() {
    if (isSaving()) {
        return;
    }
    Platform& platform = context_.platform;
    const SaveFileAnswer answer = platform.chooseSaveFile(
        {tr(kTitle), lastFolder_.isEmpty() ? platform.currentDirectory() : lastFolder_,
         QStringLiteral("anime.gif"), filterTexts()});
    if (answer.path.isEmpty()) {
        return;
    }
    const QString path = withExtension(platform.resolvePath(answer.path), answer.filter);
    lastFolder_ = QFileInfo(path).absolutePath();

    // The export reads the frames' files again: they hold the last stroke first.
    context_.document.writeDrawings();
    const bool loop = context_.document.playback().loopOn();
    const AnimationData& animation = context_.document.state().data();
    ExportJob job = exportJobFor(framesToExport(animation), path, animation.frameRate, loop).take();
    job.background = pictureArea_.palette().color(QPalette::Window);
    // Refusals come before anything is written or the playback is touched.
    if (Result<QSize> ready = prepareExport(job); !ready.ok()) {
        throw Failure(ready.error());
    }
    context_.document.playback().stop();
    start(std::move(job));
}

void AnimationSaver::start(ExportJob job) {
    cancelled_ = false;
    saving_ = true;
    item_.setEnabled(false);

    auto* dialog = new QProgressDialog(pictureArea_.window());
    dialog->setObjectName(QStringLiteral("exportProgress"));
    dialog->setRange(0, 1);
    progress_ = dialog;
    retranslateProgress();
    // The language may change before the dialog shows and blocks the menus.
    dialog->installEventFilter(this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(kProgressDelayMs);
    connectHandler(context_.guard, dialog, &QProgressDialog::canceled, this,
                   [this] { cancelled_ = true; });
    dialog->setValue(0);

    ExportControl control;
    control.cancelled = &cancelled_;
    control.progress = [this](int done, int total) {
        QMetaObject::invokeMethod(
            this, [this, done, total] { showProgress(done, total); }, Qt::QueuedConnection);
    };
    // The export waits for its frames on the background pool, so it runs on a thread of its own
    // pool, never on that one.
    TaskRunner& frames = context_.workers.background();
    exporting_.start([this, job = std::move(job), control, &frames] {
        const Status status = exportAnimation(job, frames, control);
        QMetaObject::invokeMethod(
            this, [this, status] { context_.guard.run([&] { finish(status); }); },
            Qt::QueuedConnection);
    });
}

void AnimationSaver::retranslateProgress() {
    progress_->setWindowTitle(tr(kTitle));
    progress_->setLabelText(tr("Saving…"));
    progress_->setCancelButtonText(tr("Cancel"));
}

bool AnimationSaver::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange && progress_ && watched == progress_) {
        retranslateProgress();
    }
    return QObject::eventFilter(watched, event);
}

void AnimationSaver::showProgress(int done, int total) {
    if (progress_ && !cancelled_) {
        progress_->setMaximum(total);
        progress_->setValue(done);
    }
}

void AnimationSaver::finish(const Status& status) {
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
    }
    item_.setEnabled(true);
    saving_ = false;
    if (status.ok()) {
        context_.platform.showMessage(tr("Saved."), tr("Confirmation"));
    } else if (!isCancellation(status.error())) {
        context_.guard.showError(status.error());
    }
    Q_EMIT finished();
}

}  // namespace pp
