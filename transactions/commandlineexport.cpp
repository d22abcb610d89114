// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/commandlineexport.h"

#include "animation/animationstate.h"
#include "animexport/animationexport.h"
#include "animexport/exportformats.h"
#include "transactions/exportjob.h"
#include "transactions/openfiles.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace pp {
namespace {
// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::CommandLineExport)
};

// Joins the message and any detail with one space into `problem` and gives exit code 1.
int fail(QString& problem, const Error& error) {
    problem = error.message;
    if (!error.detail.isEmpty()) {
        problem += u' ' + error.detail;
    }
    return 1;
}

}  // namespace

int runCommandLineExport(const Platform& platform, WorkPools& workers,
                         const formats::CommandLine& request, QString& problem) {
    // An unrecognised export name is refused first; the job builder is called with no frames only
    // for the error it gives on that name.
    if (!exportFormatForPath(request.exportPath)) {
        // Refused before the inputs are read, as the name alone decides it.
        return fail(problem, exportJobFor({}, request.exportPath, 1, false).error());
    }
    // A rate given on the command line must be one of the preset rates; the refusal's detail is
    // the number given.
    if (request.rate && !isPresetRate(*request.rate)) {
        return fail(problem,
                    Error{ErrorCode::BadRate, Texts::tr("The frame rate must be 1, 5, 10 or 24."),
                          QString::number(*request.rate)});
    }
    Result<AnimationFiles> inputs = animationFiles(platform, request.inputs);
    if (!inputs.ok()) {
        return fail(problem, inputs.error());
    }
    QList<FrameToExport> frames;
    // Each input picture becomes one frame, in the order the inputs list them.
    for (const QString& picture : inputs.value().pictures) {
        frames.append(FrameToExport{true, picture});
    }
    // The command line's rate wins, then the rate the inputs carry, then 1: with no rate given and
    // inputs at 10, the rate is 10.
    const int rate = request.rate.value_or(inputs.value().rate.value_or(1));
    const Result<ExportJob> job =
        exportJobFor(frames, QFileInfo(request.exportPath).absoluteFilePath(), rate, request.loop);
    if (!job.ok()) {
        return fail(problem, job.error());
    }
    // The pools are waited on before the status is read, so no background work is still running
    // when this returns.
    const Status status = exportAnimation(job.value(), workers.background());
    workers.waitForDone();
    if (!status.ok()) {
        return fail(problem, status.error());
    }
    // On success 0 comes back and `problem` is left as it was.
    return 0;
}

}  // namespace pp
