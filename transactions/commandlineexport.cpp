// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandlineexport.h"

#include "animationexport.h"
#include "animationstate.h"
#include "openfiles.h"

#include <QFileInfo>

namespace pp {
namespace {

int fail(QString& problem, const Error& error) {
    problem = error.message;
    if (!error.detail.isEmpty()) {
        problem += u' ' + error.detail;
    }
    return 1;
}

}  // namespace

int runCommandLineExport(const Platform& platform, const CommandLine& request, QString& problem) {
    const std::optional<ExportFormat> format = exportFormatForPath(request.exportPath);
    if (!format) {
        return fail(problem, Error{ErrorCode::BadName,
                                   QStringLiteral("保存するファイルの名前は .gif か .webp で"
                                                  "終わるようにしてください。"),
                                   request.exportPath});
    }
    if (request.rate && !isPresetRate(*request.rate)) {
        return fail(problem,
                    Error{ErrorCode::BadRate,
                          QStringLiteral("コマ間隔は 1、5、10、24 のどれかにしてください。"),
                          QString::number(*request.rate)});
    }
    Result<AnimationFiles> inputs = animationFiles(platform, request.inputs);
    if (!inputs.ok()) {
        return fail(problem, inputs.error());
    }
    ExportJob job;
    job.outputPath = QFileInfo(request.exportPath).absoluteFilePath();
    job.format = *format;
    job.sources = inputs.value().pictures;
    job.rate = request.rate.value_or(inputs.value().rate.value_or(1));
    job.loop = request.loop;
    const Status status = exportAnimation(job);
    if (!status.ok()) {
        return fail(problem, status.error());
    }
    return 0;
}

}  // namespace pp
