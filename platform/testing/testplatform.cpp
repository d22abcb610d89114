// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/testing/testplatform.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>

namespace pp {

namespace {

// The failures this double makes are shown as the real ones are, translated likewise.
class Texts {
    // Error texts are translated under the pp::TestPlatform context.
    Q_DECLARE_TR_FUNCTIONS(pp::TestPlatform)
};

}  // namespace

TestPlatform::TestPlatform(QStringList dataFolders)
    : LocalPlatform(std::move(dataFolders)), ownData_(std::make_unique<QTemporaryDir>()) {
    // The temporary folder lives as long as ownData_. A test may point userData elsewhere
    // afterwards, and the temporary folder stays in place regardless.
    userData = ownData_->path();
}

SaveFileAnswer TestPlatform::chooseSaveFile(const SaveFileRequest& request) {
    // Recorded before answering, so a test sees the request even when the dialog is treated as
    // cancelled.
    saveRequests.append(request);
    return answerSaveDialog ? answerSaveDialog(request) : SaveFileAnswer{};
}

QStringList TestPlatform::chooseOpenFiles(const OpenFilesRequest& request) {
    // Unlike save requests, open requests are not recorded.
    return answerOpenDialog ? answerOpenDialog(request) : QStringList{};
}

QColor TestPlatform::chooseColour(const QColor& current) {
    colourRequests.append(current);
    // An invalid colour, as Qt's dialog gives on cancel.
    return answerColourDialog ? answerColourDialog(current) : QColor();
}

QVariant TestPlatform::preference(const QString& key, const QVariant& fallback) const {
    return preferences.value(key, fallback);
}

void TestPlatform::setPreference(const QString& key, const QVariant& value) {
    preferences.insert(key, value);
}

void TestPlatform::showMessage(const QString& text, const QString& title) {
    messages.append({text, title});
}

Status TestPlatform::launchProgram(const QString& program, const QStringList& arguments) {
    // Known means listed in `programs` or the executable of an "image/png" program. With
    // readsDesktop set, that list comes from the desktop files.
    const QList<DesktopProgram> listed = programsFor(QStringLiteral("image/png"));
    const bool known = programs.contains(program) ||
                       std::any_of(listed.begin(), listed.end(),
                                   [&](const auto& p) { return p.executable == program; });
    // An injected fault wins over the unknown-program error. fault() also runs onOperation for the
    // launch.
    if (auto e = fault(Op::Launch, program); e || !known) {
        return e ? *e
                 : Error{ErrorCode::LaunchFailed, Texts::tr("Could not start the program."),
                         program};
    }
    // Recorded only on success: "viewer" with {"-a", "b.png"} becomes "viewer -a b.png".
    launches << (QStringList{program} + arguments).join(u' ');
    return Status::success();
}

bool TestPlatform::programExists(const QString& program) const {
    return programs.contains(program);
}

QList<DesktopProgram> TestPlatform::programsFor(const QString& mimeType) const {
    if (readsDesktop) {
        return LocalPlatform::programsFor(mimeType);
    }
    return mimeType == QStringLiteral("image/png") ? desktopPrograms : QList<DesktopProgram>{};
}

void TestPlatform::quit() {
    ++quitCalls;
}

void TestPlatform::failOperation(Op op, const QString& pathPart, int afterCalls) {
    const QMutexLocker lock(&mutex_);
    faults_.append({op, pathPart, afterCalls});
}

void TestPlatform::clearFailures() {
    const QMutexLocker lock(&mutex_);
    faults_.clear();
}

std::optional<Error> TestPlatform::fault(Op op, const QString& path) const {
    // The user's data folder is the keeper's, written on a thread of its own: a test's look at
    // the windows and a failure of every path are about the files the user works with. A
    // failure that names a part of the path reaches it.
    const bool ownData = !userData.isEmpty() && path.startsWith(userData);
    // Runs before the lock is taken, so the handler may itself call failOperation or clearFailures
    // without deadlocking.
    if (onOperation && !ownData) {
        onOperation(op, path);
    }
    const QMutexLocker lock(&mutex_);
    for (Fault& f : faults_) {
        // An empty pathPart matches every path, because contains("") holds, except inside the
        // user's data folder. A named part still reaches files there.
        if (f.op != op || !path.contains(f.pathPart) || (ownData && f.pathPart.isEmpty())) {
            continue;
        }
        // Only matching calls count, and the count goes on after failing. With afterCalls 2, calls
        // 0 and 1 pass and the third matching call fails. If several faults match, each advances
        // its count until one fires.
        if (f.calls++ >= f.afterCalls) {
            // Every operation fails with the same code, whatever op was set.
            return Error{ErrorCode::FileUnreadable, Texts::tr("A failure caused by the test."),
                         QDir::toNativeSeparators(path)};
        }
    }
    return std::nullopt;
}

Result<QImage> TestPlatform::loadPictureInto(const QString& path, const PictureTarget& target,
                                             QImage buffer) const {
    {
        const QMutexLocker lock(&mutex_);
        // Counted under the mutex because loads come from worker threads. A load that fails by an
        // injected fault still counts.
        ++pictureLoads;
    }
    if (auto e = fault(Op::LoadPicture, path)) {
        return *e;
    }
    return LocalPlatform::loadPictureInto(path, target, std::move(buffer));
}

Result<QByteArray> TestPlatform::readFile(const QString& path) const {
    if (auto e = fault(Op::ReadFile, path)) {
        return *e;
    }
    return LocalPlatform::readFile(path);
}

Status TestPlatform::writeFile(const QString& path, const QByteArray& bytes) {
    if (auto e = fault(Op::WriteFile, path)) {
        return *e;
    }
    return LocalPlatform::writeFile(path, bytes);
}

Status TestPlatform::makeFolder(const QString& path) {
    if (auto e = fault(Op::MakeFolder, path)) {
        return *e;
    }
    return LocalPlatform::makeFolder(path);
}

Status TestPlatform::makeFolders(const QString& path) {
    // Creating nested folders fails under the same Op as creating a single folder.
    if (auto e = fault(Op::MakeFolder, path)) {
        return *e;
    }
    return LocalPlatform::makeFolders(path);
}

Status TestPlatform::copyFile(const QString& source, const QString& target) {
    // Only the source path is matched against faults, never the target.
    if (auto e = fault(Op::CopyFile, source)) {
        return *e;
    }
    return LocalPlatform::copyFile(source, target);
}

Status TestPlatform::removeFolder(const QString& path) {
    if (auto e = fault(Op::RemoveFolder, path)) {
        return *e;
    }
    return LocalPlatform::removeFolder(path);
}

Result<FolderListing> TestPlatform::listFolder(const QString& path,
                                               const QStringList& patterns) const {
    if (auto e = fault(Op::ListFolder, path)) {
        return *e;
    }
    return LocalPlatform::listFolder(path, patterns);
}

}  // namespace pp
