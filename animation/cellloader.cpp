// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/cellloader.h"

#include <QDir>
#include <QHash>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>
#include <new>
#include <optional>
#include <vector>

namespace pp {

namespace {

struct Job {
    QString path;
    int firstIndex = 0;  // where the path first stands in the list, for the error order
    QImage picture;
    std::optional<Error> error;
};

}  // namespace

Result<QList<QImage>> decodePictures(const Platform& platform, const QStringList& paths,
                                     const PictureTarget& target) {
    // A list may name one file many times (a package that repeats a cell); it is decoded once
    // and the slots share the picture.
    std::vector<Job> jobs;
    QList<int> jobOfPath;
    jobOfPath.reserve(paths.size());
    QHash<QString, int> jobOfResolved;
    for (int i = 0; i < paths.size(); ++i) {
        const QString resolved = platform.resolvePath(paths[i]);
        auto it = jobOfResolved.constFind(resolved);
        if (it == jobOfResolved.cend()) {
            it = jobOfResolved.insert(resolved, int(jobs.size()));
            jobs.push_back(Job{paths[i], i, {}, {}});
        }
        jobOfPath.append(it.value());
    }

    // Once a path has failed, later ones need not be decoded: only the first failure in list
    // order is reported, and the jobs before it still run.
    std::atomic<int> firstFailure{int(paths.size())};
    QtConcurrent::blockingMap(jobs, [&](Job& job) {
        if (job.firstIndex > firstFailure.load(std::memory_order_relaxed)) {
            return;
        }
        // An exception must not leave a worker thread: memory running out becomes an error of
        // this picture like any other.
        std::optional<Result<QImage>> picture;
        try {
            picture.emplace(platform.loadPicture(job.path, target));
        } catch (const std::bad_alloc&) {
            picture.emplace(Error{ErrorCode::OutOfMemory, QStringLiteral("メモリが足りません。"),
                                  QDir::toNativeSeparators(job.path)});
        }
        if (!picture->ok()) {
            job.error = picture->error();
            int seen = firstFailure.load(std::memory_order_relaxed);
            while (job.firstIndex < seen && !firstFailure.compare_exchange_weak(
                                                seen, job.firstIndex, std::memory_order_relaxed)) {
            }
            return;
        }
        job.picture = std::move(*picture).value();
    });

    if (firstFailure.load() < paths.size()) {
        return *jobs[std::size_t(jobOfPath[firstFailure.load()])].error;
    }
    QList<QImage> pictures;
    pictures.reserve(paths.size());
    for (int job : jobOfPath) {
        pictures.append(jobs[std::size_t(job)].picture);
    }
    return pictures;
}

QStringList resolvePaths(const Platform& platform, const QStringList& paths) {
    QStringList resolved;
    resolved.reserve(paths.size());
    for (const QString& path : paths) {
        resolved.append(path.isEmpty() ? QString() : platform.resolvePath(path));
    }
    return resolved;
}

}  // namespace pp
