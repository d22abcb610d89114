// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

namespace pp::test {

// Small file systems of their own for the tests of full and read-only disks: a tmpfs mounted in
// a mount namespace private to the test process, so every mount vanishes with the process
// whatever happens. Needs the right to mount (root where the machine allows it); elsewhere the
// tests that need one are skipped with the reason.

// Call first thing in main, before any thread exists (threads share the namespace they are made
// in). Returns why volumes cannot be made here, empty when they can.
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

}  // namespace pp::test
