// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"

#include <QString>

#include <mutex>

namespace pp {

class VideoEncoder;

// The video module, loaded from one file at the first video export and then kept loaded for
// the rest of the run: FFmpeg's encoders leave state behind that an unload would pull away.
class VideoModule {
public:
    // The module of the file at `path`.
    explicit VideoModule(QString path);
    ~VideoModule();
    VideoModule(const VideoModule&) = delete;
    VideoModule& operator=(const VideoModule&) = delete;

    // The program's own module: at the place relative to the program's executable where the
    // build tree and the installation put it (lib/parapara beside bin). The program's own
    // location alone decides it: nothing from outside can make the program load other code.
    static VideoModule& installed();
    static QString installedPath();

    const QString& path() const { return path_; }

    // The module's encoder, loading the module on the first call; an error that names the
    // file and what is wrong with it when it is missing or is not this program's module.
    // A failure is not kept: a module put in place later is loaded at the next export.
    Result<const VideoEncoder*> encoder();

private:
    QString path_;
    std::mutex mutex_;
    const VideoEncoder* encoder_ = nullptr;
};

}  // namespace pp
