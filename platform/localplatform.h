// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"

namespace pp {

// The file system, picture, directory and program services, shared by every platform; what
// differs between them (message boxes, the save dialog) stays abstract.
class LocalPlatform : public Platform {
public:
    // The folders given here are kept in dataFolders_ for dataFile; a default-constructed platform
    // has none to search beside the current directory.
    explicit LocalPlatform(QStringList dataFolders = {});

    QString currentDirectory() const override;
    QString resolvePath(const QString& path) const override;
    QString dataFile(const QString& relativePath) const override;
    bool programExists(const QString& program) const override;
    QList<DesktopProgram> programsFor(const QString& mimeType) const override;
    Status launchProgram(const QString& program, const QStringList& arguments) override;
    void quit() override;

    // The buffer is taken by value, so a caller can move in a frame it no longer needs; its memory
    // is reused only when the decoded picture has the same size and format.
    Result<QImage> loadPictureInto(const QString& path, const PictureTarget& target,
                                   QImage buffer) const override;
    Result<QByteArray> readFile(const QString& path) const override;
    Status writeFile(const QString& path, const QByteArray& bytes) override;
    bool exists(const QString& path) const override;
    bool staysInFolder(const QString& path, const QString& folder) const override;
    bool isFolder(const QString& path) const override;
    bool isWritable(const QString& path) const override;
    Status makeFolder(const QString& path) override;
    Status copyFile(const QString& source, const QString& target) override;
    Status removeFolder(const QString& path) override;
    Status makeFolders(const QString& path) override;
    Status renameFile(const QString& from, const QString& to) override;
    Status removeFile(const QString& path) override;
    // The returned object holds the lock until it is destroyed, so the caller keeps it alive for
    // as long as the file must stay locked.
    std::unique_ptr<HeldLock> tryLock(const QString& path) override;
    QString userDataFolder() const override;
    Result<QByteArray> readFileUpTo(const QString& path, qint64 limit) const override;
    QStringList drives() const override;
    Result<FolderListing> listFolder(const QString& path,
                                     const QStringList& patterns) const override;
    QVariant preference(const QString& key, const QVariant& fallback) const override;
    void setPreference(const QString& key, const QVariant& value) override;
    // The callback runs from the event loop of the thread that made the watch, so that thread
    // needs a running loop for changes to arrive.
    std::unique_ptr<FileWatch> watchFiles(
        std::function<void(const QString& path)> changed) const override;

private:
    // The folders dataFile searches in order after the current directory; they are fixed once the
    // object is constructed.
    QStringList dataFolders_;
};

}  // namespace pp
