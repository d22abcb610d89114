// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/samples.h"

#include "animation/animationstate.h"

#include <QCoreApplication>
#include <QImage>
#include <QList>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::Samples)
};

}  // namespace

QStringList sampleFiles(int sample) {
    QStringList files;
    if (sample == 1) {
        for (int i = 1; i <= 5; ++i) {
            files << QStringLiteral("sample1/kao%1.bmp").arg(i);
        }
    } else if (sample == 2) {
        // The first four pictures stay on screen for two frames each: a slower start.
        for (int i = 1; i <= 13; ++i) {
            const QString file = QStringLiteral("sample2/bird%1.bmp").arg(i);
            files << file;
            if (i <= 4) {
                files << file;
            }
        }
    }
    return files;
}

Status loadSample(const Platform& platform, AnimationState& state, int sample) {
    const QStringList files = sampleFiles(sample);
    if (files.isEmpty()) {
        return Error{ErrorCode::FileMissing, Texts::tr("There is no such sample."),
                     QString::number(sample)};
    }
    QList<QImage> pictures;
    QStringList sources;  // the absolute path each picture was read from
    pictures.reserve(files.size());
    sources.reserve(files.size());
    for (const QString& file : files) {
        // Each slot gets its own load of its file.
        const QString path = platform.resolvePath(platform.dataFile(file));
        Result<QImage> picture = platform.loadPicture(path, state.pictureTarget());
        if (!picture.ok()) {
            return picture.error();
        }
        pictures << std::move(picture).value();
        sources << path;
    }
    if (sample == 1) {
        state.choosePresetCount(int(pictures.size()));
    } else {
        state.chooseCustomCount(int(pictures.size()));
        state.showRate(10);
    }
    for (int i = 0; i < pictures.size(); ++i) {
        state.setPicture(i, pictures[i], sources[i]);
    }
    return Status::success();
}

}  // namespace pp
