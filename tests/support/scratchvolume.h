// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtTest/qtestcase.h>
#include <QString>

#include <memory>
#include <optional>

namespace pp::test {

// Small file systems of their own for the tests of full and read-only disks: a tmpfs mounted in
// a mount namespace private to the test process, so every mount vanishes with the process
// whatever happens. Where the process may not mount (no root), the namespace is entered
// together with a user namespace of its own, in which it may; where neither is allowed (a
// container that forbids namespaces), a full disk is imitated by a file-size limit
// (FileSizeLimit).

// Call first thing in main, before any thread exists (a process with threads cannot enter a
// user namespace). Returns why volumes cannot be made here, empty when they can. With
// PARAPARA_TEST_NO_MOUNTS set it makes none, so the fallback is tested where mounting works.
QString enterPrivateMountNamespace();

class ScratchVolume {
public:
    // A tmpfs of `bytes` bytes at `path` (made when missing); null with the reason in `whyNot`.
    static std::unique_ptr<ScratchVolume> mount(const QString& path, qint64 bytes, QString& whyNot);
    ~ScratchVolume();
    ScratchVolume(const ScratchVolume&) = delete;
    ScratchVolume& operator=(const ScratchVolume&) = delete;

    const QString& path() const { return path_; }
    // Remounts it read-only: from then on every write fails, also for root.
    bool makeReadOnly(QString& whyNot);

private:
    ScratchVolume(QString path, qint64 bytes) : path_(std::move(path)), bytes_(bytes) {}
    QString path_;
    qint64 bytes_;
};

// While it lives, no file of this process grows beyond `bytes`: a write that would fails
// midway with EFBIG (the signal the kernel sends with it is ignored). Needs no privilege.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }
    const QString& whyNot() const { return whyNot_; }

private:
    bool active_ = false;
    QString whyNot_;
    qint64 previousSoft_ = 0;
};

// While it lives, the calling thread is bound by file permissions even as root: the rights to
// pass over them leave its effective set (they stay permitted and come back at the end). How a
// read-only folder is made where nothing can be mounted.
class PermissionsBind {
public:
    PermissionsBind();
    ~PermissionsBind();
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;
    bool active() const { return active_; }
    const QString& whyNot() const { return whyNot_; }

private:
    bool active_ = false;
    QString whyNot_;
    quint32 savedEffective_[2] = {0, 0};
};

// What the program says of a full disk, and of a file grown past the size limit.
inline const QString kFullDiskReason = QStringLiteral("ディスクの空き容量が足りません。");
inline const QString kTooLargeReason = QStringLiteral("ファイルが大きすぎて書き込めません。");

// A disk that fills at `path`: a small file system of `volumeBytes` where one can be mounted,
// else a limit of `fileLimitBytes` on the size of any file, switched on by arm() just before the
// action under test (it binds the whole process). `reason` is what the program must then say.
class FullDisk {
public:
    FullDisk(const QString& path, qint64 volumeBytes, qint64 fileLimitBytes);
    // Returns false with `why` set when neither way works here.
    bool arm();
    void disarm() { limit_.reset(); }
    bool mounted() const { return volume_ != nullptr; }
    QString reason;
    QString why;

private:
    qint64 bytes_;
    std::unique_ptr<ScratchVolume> volume_;
    std::optional<FileSizeLimit> limit_;
};

// True where the run must not pass by skipping (the CI variable is set).
bool skippingIsFailure();

}  // namespace pp::test

// Ends a failing-disk test that cannot run on this machine: skipped on a developer's machine,
// failed on CI, so no path the suite is meant to cover goes unnoticed there.
#define PP_SKIP_UNLESS_CI(reason)                                             \
    do {                                                                      \
        const QString ppWhy_ = (reason);                                      \
        if (::pp::test::skippingIsFailure()) {                                \
            QFAIL(qPrintable(QStringLiteral("cannot run on CI: ") + ppWhy_)); \
        }                                                                     \
        QSKIP(qPrintable(ppWhy_));                                            \
    } while (false)
