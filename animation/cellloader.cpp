// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/cellloader.h"

#include "platform/taskrunner.h"

#include <QDir>
#include <QHash>

#include <algorithm>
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
    const auto decode = [&](Job& job) {
        if (job.firstIndex > firstFailure.load(std::memory_order_relaxed)) {
            return;
        }
        // An exception must not leave a worker thread: memory running out becomes an error of
        // this picture like any other.
        std::optional<Result<QImage>> picture;
        try {
            picture.emplace(platform.loadPicture(job.path, target));
        } catch (const std::bad_alloc&) {
            picture.emplace(outOfMemoryError(QDir::toNativeSeparators(job.path)));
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
    };
    // The calling thread takes jobs too, so the list is decoded on every core (the pool's
    // threads less one, and this one) and never waits for a pool that is busy elsewhere: helpers
    // that have not begun when the jobs run out are dropped.
    std::atomic<std::size_t> nextJob{0};
    const auto takeJobs = [&] {
        for (std::size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
            decode(jobs[i]);
        }
    };
    if (TaskRunner* workers = platform.decodeWorkers(); workers != nullptr) {
        TaskGroup helpers(*workers);
        const int helperCount =
            std::min(int(jobs.size()) - 1, std::max(0, workers->maxThreadCount() - 1));
        for (int i = 0; i < helperCount; ++i) {
            helpers.start(takeJobs);
        }
        takeJobs();
    } else {
        takeJobs();
    }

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
