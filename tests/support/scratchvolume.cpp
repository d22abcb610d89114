// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scratchvolume.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#endif

namespace pp::test {

namespace {

QString& namespaceProblem() {
    static QString problem = QStringLiteral("enterPrivateMountNamespace() was not called");
    return problem;
}

QString systemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1StringView(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace

QString enterPrivateMountNamespace() {
#ifdef Q_OS_LINUX
    if (::unshare(CLONE_NEWNS) != 0) {
        namespaceProblem() = systemError("unshare(CLONE_NEWNS)");
    } else if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        namespaceProblem() = systemError("mount --make-rprivate /");
    } else {
        namespaceProblem().clear();
    }
#else
    namespaceProblem() = QStringLiteral("scratch volumes are made on Linux only");
#endif
    return namespaceProblem();
}

std::unique_ptr<ScratchVolume> ScratchVolume::mount(const QString& path, qint64 bytes,
                                                    QString& whyNot) {
    if (!namespaceProblem().isEmpty()) {
        whyNot = namespaceProblem();
        return nullptr;
    }
#ifdef Q_OS_LINUX
    if (!QDir().mkpath(path)) {
        whyNot = QStringLiteral("cannot make ") + path;
        return nullptr;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
    if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, options.constData()) !=
        0) {
        whyNot = systemError("mount -t tmpfs");
        return nullptr;
    }
    return std::unique_ptr<ScratchVolume>(new ScratchVolume(path, bytes));
#else
    Q_UNUSED(path);
    Q_UNUSED(bytes);
    whyNot = namespaceProblem();
    return nullptr;
#endif
}

ScratchVolume::~ScratchVolume() {
#ifdef Q_OS_LINUX
    ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
#endif
}

bool ScratchVolume::makeReadOnly(QString& whyNot) {
#ifdef Q_OS_LINUX
    const QByteArray options = "size=" + QByteArray::number(bytes_);
    if (::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                options.constData()) != 0) {
        whyNot = systemError("mount -o remount,ro");
        return false;
    }
    return true;
#else
    whyNot = namespaceProblem();
    return false;
#endif
}

}  // namespace pp::test
