// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/scratchvolume.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <system_error>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace pp::test {

namespace {

// A function-local static shared by enterPrivateMountNamespace, mount() and makeReadOnly(); its
// first text makes mount() refuse until enterPrivateMountNamespace() has run, and an empty text
// means volumes can be made.
QString& namespaceProblem() {
    static QString problem = QStringLiteral("enterPrivateMountNamespace() was not called");
    return problem;
}

// errno is read when this is called, so it must be called straight after the failing call, before
// anything else can change errno.
QString systemError(const char* what, int errorNumber = errno) {
    return QStringLiteral("%1: %2").arg(
        QLatin1StringView(what),
        QString::fromLocal8Bit(std::generic_category().message(errorNumber)));
}

#ifdef Q_OS_LINUX
// True only when the file opens and the whole text goes out in one write; the descriptor is closed
// either way.
bool writeProcFile(const char* path, const QByteArray& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// A user namespace in which this process is root, with a mount namespace it owns.
QString enterUserNamespace() {
    // Read before unshare: inside the new user namespace, until the maps are written, the ids show
    // as the overflow id.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        return systemError("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
    }
    // The group map may only be written once supplementary groups are switched off.
    writeProcFile("/proc/self/setgroups", "deny");
    // Maps id 0 inside to the real id outside, one id long: "0 1000 1" makes the process root
    // inside while its files belong to uid 1000 outside.
    if (!writeProcFile("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1\n") ||
        !writeProcFile("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1\n")) {
        return systemError("writing the user namespace's id maps");
    }
    return {};
}
#endif

}  // namespace

QString enterPrivateMountNamespace() {
#ifdef Q_OS_LINUX
    if (qEnvironmentVariableIsSet("PARAPARA_TEST_NO_MOUNTS")) {
        namespaceProblem() = QStringLiteral("PARAPARA_TEST_NO_MOUNTS is set");
        return namespaceProblem();
    }
    QString problem;
    // A plain unshare works with privilege; only when it fails is the user namespace tried, and
    // problem stays empty when that succeeds, both messages joined when it does not.
    if (::unshare(CLONE_NEWNS) != 0) {
        const QString plain = systemError("unshare(CLONE_NEWNS)");
        if (const QString user = enterUserNamespace(); !user.isEmpty()) {
            problem = plain + QStringLiteral("; ") + user;
        }
    }
    // Makes every mount private, recursively, so the tmpfs mounts made later do not propagate out
    // of this namespace.
    if (problem.isEmpty() && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        problem = systemError("mount --make-rprivate /");
    }
    // Stored even when empty, so mount() then goes ahead.
    namespaceProblem() = problem;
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
    // mode=0777 lets any user write in the volume's root; size is in bytes.
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
    if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, options.constData()) !=
        0) {
        whyNot = systemError("mount -t tmpfs");
        return nullptr;
    }
    // The constructor is private, so every ScratchVolume is one whose mount succeeded and which
    // the destructor unmounts.
    return std::unique_ptr<ScratchVolume>(new ScratchVolume(path, bytes));
#else
    Q_UNUSED(path);
    Q_UNUSED(bytes);
    whyNot = namespaceProblem();
    return nullptr;
#endif
}

// MNT_DETACH takes the mount away even while files in it are still open.
ScratchVolume::~ScratchVolume() {
#ifdef Q_OS_LINUX
    ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
#endif
}

bool ScratchVolume::makeReadOnly(QString& whyNot) {
#ifdef Q_OS_LINUX
    // The remount passes the same size along with the read-only flag.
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

FileSizeLimit::FileSizeLimit(qint64 bytes) {
#ifdef Q_OS_LINUX
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        whyNot_ = systemError("getrlimit(RLIMIT_FSIZE)");
        return;
    }
    // Only the soft limit changes; the hard limit stays, so an unprivileged process can raise the
    // soft one back in the destructor.
    previousSoft_ = static_cast<qint64>(limit.rlim_cur);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    // Without this the kernel ends the process at the first write beyond the limit.
    std::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        whyNot_ = systemError("setrlimit(RLIMIT_FSIZE)");
        return;
    }
    // Set only once the limit is in place, so the destructor restores only what this object
    // changed.
    active_ = true;
#else
    Q_UNUSED(bytes);
    whyNot_ = QStringLiteral("file-size limits are set on Linux only");
#endif
}

FileSizeLimit::~FileSizeLimit() {
#ifdef Q_OS_LINUX
    if (active_) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // The limit is read again so the hard limit is written back as it is now.
        limit.rlim_cur = static_cast<rlim_t>(previousSoft_);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
#endif
}

#ifdef Q_OS_LINUX
namespace {
// The C library has no wrapper for these; libcap would be a dependency for two calls.
bool capabilities(__user_cap_data_struct (&data)[2], bool set) {
    // Version 3 takes two data structs, the capability bits as two 32-bit words; pid 0 means the
    // calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}
}  // namespace
#endif

PermissionsBind::PermissionsBind() {
#ifdef Q_OS_LINUX
    __user_cap_data_struct data[2]{};
    if (!capabilities(data, false)) {
        whyNot_ = systemError("capget");
        return;
    }
    savedEffective_[0] = data[0].effective;
    savedEffective_[1] = data[1].effective;
    // The three capabilities are numbered below 32, so they sit in data[0]; only the effective set
    // is cleared, the permitted set keeps them for the destructor.
    data[0].effective &=
        ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    if (!capabilities(data, true)) {
        whyNot_ = systemError("capset");
        return;
    }
    active_ = true;
#else
    whyNot_ = QStringLiteral("capabilities are dropped on Linux only");
#endif
}

PermissionsBind::~PermissionsBind() {
#ifdef Q_OS_LINUX
    __user_cap_data_struct data[2]{};
    // Restores only after a successful constructor, and reads the sets again so permitted and
    // inheritable are written back unchanged.
    if (active_ && capabilities(data, false)) {
        data[0].effective = savedEffective_[0];
        data[1].effective = savedEffective_[1];
        capabilities(data, true);
    }
#endif
}

bool skippingIsFailure() {
    return qEnvironmentVariableIsSet("CI");
}

FullDisk::FullDisk(const QString& path, qint64 volumeBytes, qint64 fileLimitBytes)
    : bytes_(fileLimitBytes) {
    volume_ = ScratchVolume::mount(path, volumeBytes, why);
    if (!volume_) {
        // Without a volume the folder is still made, so the test can write its files there under
        // the size limit.
        QDir().mkpath(path);
    }
    // The message depends on the way used: a full tmpfs versus a file grown past the size limit.
    reason = volume_ ? kFullDiskReason : kTooLargeReason;
}

// The size limit is made here rather than in the constructor because it binds the whole process,
// including the test's own setup writes.
bool FullDisk::arm() {
    if (volume_) {
        return true;
    }
    limit_.emplace(bytes_);
    if (!limit_->active()) {
        // Appended to the mount's reason, so the failure names why both ways failed.
        why += QStringLiteral("; ") + limit_->whyNot();
        return false;
    }
    return true;
}

}  // namespace pp::test
