// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/keeper.h"

#include "animation/animationstate.h"
#include "animation/playback.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <atomic>

namespace pp {

namespace {

const QString kLock = QStringLiteral(".lock");
const QString kKept = QStringLiteral(".kept");
const QString kPictures = QStringLiteral(".pictures");
const QString kRefused = QStringLiteral(".refused");

// A name for this run that sorts after every earlier one: its start, the process, and a count
// for the copies one process makes (the tests).
QString newRunName() {
    static std::atomic<int> made{0};
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
           QStringLiteral("-%1-%2").arg(QCoreApplication::applicationPid()).arg(made++);
}

QString runOf(const QString& fileName, const QString& suffix) {
    return fileName.chopped(suffix.size());
}

}  // namespace

QString AnimationKeeper::notKeptText() {
    return tr(
        "The folder that keeps the animation cannot be written. You can go on, but the "
        "animation will not be kept when you quit.");
}

QString AnimationKeeper::noticeTitle() {
    //: The title of a message that is not an error.
    return tr("Notice");
}

AnimationKeeper::AnimationKeeper(Platform& platform, AnimationState& state, Playback& playback,
                                 QObject* parent)
    : QObject(parent), platform_(platform), state_(state), playback_(playback) {
    delay_.setSingleShot(true);
    delay_.setInterval(kDelayMs);
    connect(&delay_, &QTimer::timeout, this, &AnimationKeeper::writeNow);
    // Every change the history records changes one of these; a playback tick changes none.
    connect(&state_, &AnimationState::framesChanged, this, &AnimationKeeper::changed);
    connect(&state_, &AnimationState::cellCountChanged, this, &AnimationKeeper::changed);
    connect(&state_, &AnimationState::countMarkChanged, this, &AnimationKeeper::changed);
    connect(&state_, &AnimationState::frameRateChanged, this, &AnimationKeeper::changed);
    connect(&state_, &AnimationState::rateMarkChanged, this, &AnimationKeeper::changed);
    connect(&playback_, &Playback::loopChanged, this, &AnimationKeeper::changed);
}

AnimationKeeper::~AnimationKeeper() {
    finish();
}

QString AnimationKeeper::runsFolder() const {
    return QDir(platform_.userDataFolder()).filePath(QStringLiteral("runs"));
}

QString AnimationKeeper::pathOf(const QString& run, const QString& suffix) const {
    return QDir(runsFolder()).filePath(run + suffix);
}

QString AnimationKeeper::keptFile() const {
    return pathOf(run_, kKept);
}

QList<AnimationKeeper::Notice> AnimationKeeper::start() {
    QList<Notice> notices;
    if (started_) {
        return notices;
    }
    started_ = true;
    run_ = newRunName();
    if (const Status made = platform_.makeFolders(runsFolder()); !made) {
        warned_ = true;
        notices.append({notKeptText() + u'\n' + made.error().detail, noticeTitle()});
        return notices;
    }
    // A lock left behind is a run that died: taking it over lets it go.
    if (const Result<FolderListing> locks =
            platform_.listFolder(runsFolder(), {QLatin1Char('*') + kLock});
        locks.ok()) {
        for (const QString& name : locks.value().files) {
            const QString run = runOf(name, kLock);
            if (platform_.tryLock(pathOf(run, kLock)) && platform_.exists(pathOf(run, kKept)) &&
                run > died_) {
                died_ = run;
            }
        }
    }
    lock_ = platform_.tryLock(pathOf(run_, kLock));

    if (hasEarlier()) {
        QString pictures;
        const Result<formats::KeptAnimation> earlier = readEarlier(pictures);
        if (!earlier.ok()) {
            notices.append(
                {earlier.error().message + u'\n' + earlier.error().detail, noticeTitle()});
        }
    }
    if (!died_.isEmpty() && earlierRuns().contains(died_)) {
        notices.append({tr("The last run ended unexpectedly. To go on, choose Extras → Open the "
                           "last animation."),
                        noticeTitle()});
    }
    removeOldRuns();
    return notices;
}

bool AnimationKeeper::isLiving(const QString& run) const {
    const QString lock = pathOf(run, kLock);
    if (!platform_.exists(lock)) {
        return false;
    }
    // A lock that can be taken belongs to a run that died; it is let go again at once.
    return platform_.tryLock(lock) == nullptr;
}

QStringList AnimationKeeper::earlierRuns() const {
    QStringList runs;
    const Result<FolderListing> kept =
        platform_.listFolder(runsFolder(), {QLatin1Char('*') + kKept});
    if (!kept.ok()) {
        return runs;
    }
    for (const QString& name : kept.value().files) {
        const QString run = runOf(name, kKept);
        if (run != run_ && !isLiving(run)) {
            runs.append(run);
        }
    }
    // The names begin with the run's start.
    runs.sort();
    return runs;
}

bool AnimationKeeper::hasEarlier() const {
    return !earlierRuns().isEmpty();
}

QString AnimationKeeper::setAside(const QString& run) {
    QString target = pathOf(run, kRefused);
    for (int n = 2; platform_.exists(target) && n < 1000; ++n) {
        target = pathOf(run, kRefused + QStringLiteral("-%1").arg(n));
    }
    (void)platform_.renameFile(pathOf(run, kKept), target);
    return target;
}

Result<formats::KeptAnimation> AnimationKeeper::readEarlier(QString& pictureFolder) {
    const QStringList runs = earlierRuns();
    if (runs.isEmpty()) {
        return Error{ErrorCode::FileMissing, tr("There is no animation from the last run."), {}};
    }
    // The run the crash notice spoke of, while it is there; else the newest.
    const QString run = runs.contains(died_) ? died_ : runs.last();
    const QString file = pathOf(run, kKept);
    const Result<QByteArray> bytes = platform_.readFileUpTo(file, formats::kKeptFileLimit);
    Result<formats::KeptAnimation> kept = bytes.ok()
                                              ? formats::readKeptAnimation(bytes.value())
                                              : Result<formats::KeptAnimation>(bytes.error());
    if (!kept.ok()) {
        const QString aside = setAside(run);
        return Error{ErrorCode::BadListFile,
                     tr("The last run's animation cannot be read, so it cannot be opened. It was "
                        "kept under another name."),
                     QDir::toNativeSeparators(aside) + u'\n' + kept.error().message + u' ' +
                         kept.error().detail};
    }
    pictureFolder = pathOf(run, kPictures);
    return kept;
}

void AnimationKeeper::removeOldRuns() {
    const QStringList runs = earlierRuns();
    for (qsizetype i = 0; i + kEarlierKept < runs.size(); ++i) {
        (void)platform_.removeFile(pathOf(runs.at(i), kKept));
        (void)platform_.removeFolder(pathOf(runs.at(i), kPictures));
    }
}

void AnimationKeeper::changed() {
    if (finished_) {
        return;
    }
    changedThisRun_ = true;
    // Not restarted by later changes: a write comes kDelayMs after the first change at the latest.
    if (!delay_.isActive()) {
        delay_.start();
    }
}

void AnimationKeeper::writeNow() {
    delay_.stop();
    if (!started_ || finished_) {
        return;
    }
    // A snapshot shares the frames' pictures: the interface thread copies nothing.
    const AnimationData animation = state_.data();
    const PlaybackPlace place{playback_.loopOn(), playback_.frameOnScreen()};
    const QString file = keptFile();
    const QString pictures = pathOf(run_, kPictures);
    writer_.start([this, animation, place, file, pictures] {
        const Status status = keepAnimation(platform_, file, pictures, animation, place);
        QMetaObject::invokeMethod(
            this, [this, status] { writeEnded(status); }, Qt::QueuedConnection);
    });
}

void AnimationKeeper::waitForWrites() {
    writer_.waitForDone();
}

void AnimationKeeper::writeEnded(const Status& status) {
    Q_EMIT written(status.ok());
    if (!status.ok() && !warned_) {
        // Once: the program keeps working and keeps trying.
        warned_ = true;
        platform_.showMessage(notKeptText() + u'\n' + status.error().detail, noticeTitle());
    }
}

void AnimationKeeper::finish() {
    if (finished_ || !started_) {
        return;
    }
    finished_ = true;
    delay_.stop();
    writer_.waitForDone();
    if (changedThisRun_) {
        // The program is ending: a failure here has no one left to tell.
        (void)keepAnimation(platform_, keptFile(), pathOf(run_, kPictures), state_.data(),
                            PlaybackPlace{playback_.loopOn(), playback_.frameOnScreen()});
    }
    // Letting go of the lock marks the run as ended.
    lock_.reset();
}

}  // namespace pp
