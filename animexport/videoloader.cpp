// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animexport/videoloader.h"

#include "animexport/videomodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace pp {
namespace {
// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::VideoModule)
};

// The folder of the running executable, read from the system rather than from the command
// line's first argument, which whoever starts the program chooses.
QString programFolder() {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationDirPath();
    }
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

Error moduleError(const QString& message, const QString& detail) {
    return Error{ErrorCode::EncodeFailed, message, detail};
}

}  // namespace

VideoModule::VideoModule(QString path) : path_(std::move(path)) {}

VideoModule::~VideoModule() = default;

QString VideoModule::installedPath() {
    return QDir::cleanPath(programFolder() + u'/' +
                           QStringLiteral(PARAPARA_VIDEO_MODULE_FROM_PROGRAM));
}

VideoModule& VideoModule::installed() {
    static VideoModule module(installedPath());
    return module;
}

Result<const VideoEncoder*> VideoModule::encoder() {
    const std::lock_guard lock(mutex_);
    if (encoder_ != nullptr) {
        return encoder_;
    }
    const QString shown = QDir::toNativeSeparators(path_);
    if (!QFileInfo(path_).isFile()) {
        return moduleError(Texts::tr("The video export module cannot be found."), shown);
    }
    QLibrary library(QFileInfo(path_).absoluteFilePath());
    // Every symbol bound now: a module that does not fit the libraries here fails at once,
    // with the system's words, rather than in the middle of an export.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        return moduleError(Texts::tr("Could not load the video export module."),
                           library.errorString());
    }
    const auto entry = reinterpret_cast<VideoModuleEntry>(library.resolve(kVideoModuleEntry));
    const VideoEncoder* made = entry != nullptr ? entry() : nullptr;
    if (made == nullptr) {
        library.unload();
        return moduleError(Texts::tr("The video export module does not belong to this program."),
                           shown);
    }
    // Kept loaded: a library stays loaded until it is unloaded, which this one never is.
    encoder_ = made;
    return encoder_;
}

}  // namespace pp
