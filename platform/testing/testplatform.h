// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/localplatform.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace pp {

// The platform for tests: message boxes and launches are recorded instead of shown or run, and
// any operation can be made to fail.
class TestPlatform final : public LocalPlatform {
public:
    enum class Op {
        LoadPicture,
        ReadFile,
        WriteFile,
        MakeFolder,
        CopyFile,
        RemoveFolder,
        ListFolder,
        Launch,
    };
    struct Message {
        QString text;
        QString title;
    };

    explicit TestPlatform(QStringList dataFolders = {});

    void showMessage(const QString& text, const QString& title) override;
    SaveFileAnswer chooseSaveFile(const SaveFileRequest& request) override;
    QStringList chooseOpenFiles(const OpenFilesRequest& request) override;
    QColor chooseColour(const QColor& current) override;
    QVariant preference(const QString& key, const QVariant& fallback) const override;
    void setPreference(const QString& key, const QVariant& value) override;
    Status launchProgram(const QString& program, const QStringList& arguments) override;
    bool programExists(const QString& program) const override;
    QList<DesktopProgram> programsFor(const QString& mimeType) const override;
    void quit() override;

    Result<QImage> loadPictureInto(const QString& path, const PictureTarget& target,
                                   QImage buffer) const override;
    Result<QByteArray> readFile(const QString& path) const override;
    Status writeFile(const QString& path, const QByteArray& bytes) override;
    Status makeFolder(const QString& path) override;
    Status copyFile(const QString& source, const QString& target) override;
    Status removeFolder(const QString& path) override;
    Result<FolderListing> listFolder(const QString& path,
                                     const QStringList& patterns) const override;

    // Makes `op` fail for paths containing `pathPart` (every path outside the user's data folder
    // when empty), from the
    // `afterCalls`-th matching call on, until cleared. The pictures of one list are decoded in
    // parallel, so for them pick the failing file by its path rather than by the call count.
    QString userDataFolder() const override { return userData; }
    Status makeFolders(const QString& path) override;

    void failOperation(Op op, const QString& pathPart = {}, int afterCalls = 0);
    void clearFailures();

    // Called as every operation that can be made to fail begins (outside the user's data
    // folder), so a test can look at the windows while a handler is at work. Picture loads may call
    // it from worker threads.
    std::function<void(Op, const QString&)> onOperation;

    // The test's answer to the save dialog; cancelled when unset.
    std::function<SaveFileAnswer(const SaveFileRequest&)> answerSaveDialog;
    QList<SaveFileRequest> saveRequests;
    // The test's answer to the open dialog; cancelled when unset.
    std::function<QStringList(const OpenFilesRequest&)> answerOpenDialog;
    // The test's answer to the colour dialog, given the colour it opens at; cancelled when unset.
    std::function<QColor(const QColor&)> answerColourDialog;
    QList<QColor> colourRequests;
    // The preferences, kept here instead of the user's settings.
    QMap<QString, QVariant> preferences;

    // The user's data folder: a fresh temporary folder of this platform's own unless a test
    // points it elsewhere (two runs of the program sharing one).
    QString userData;

    QList<Message> messages;
    QStringList launches;    // "program arg1 arg2"
    QSet<QString> programs;  // what programExists finds; launching others fails
    // What programsFor answers for "image/png" (none for anything else); none unless a test sets
    // them. Their executables are launched like `programs`.
    QList<DesktopProgram> desktopPrograms;
    // Set, programsFor asks the desktop as the real platform does (GIO, reading the .desktop files
    // under the XDG folders, which the test points at its own) instead of desktopPrograms.
    bool readsDesktop = false;
    int quitCalls = 0;
    // Pictures may be decoded on several threads at once; read this when they are done.
    mutable int pictureLoads = 0;

private:
    struct Fault {
        Op op;
        QString pathPart;
        int afterCalls;
        int calls = 0;
    };
    std::optional<Error> fault(Op op, const QString& path) const;
    // Guards faults_ and pictureLoads: picture loads come from worker threads.
    mutable QMutex mutex_;
    mutable QList<Fault> faults_;
    std::unique_ptr<QTemporaryDir> ownData_;
};

}  // namespace pp
