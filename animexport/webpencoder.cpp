// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animexport/webpencoder.h"

#include "animexport/exportframes.h"
#include "animexport/exporttiming.h"

#include <QCoreApplication>
#include <QIODevice>

#include <webp/encode.h>
#include <webp/mux.h>

#include <cerrno>
#include <memory>

namespace pp {
namespace {
// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::WebPEncoder)
};

struct EncoderDeleter {
    void operator()(WebPAnimEncoder* p) const { WebPAnimEncoderDelete(p); }
};

// A picture that frees its pixels on every path out.
struct Picture {
    WebPPicture pic;
    Picture() { WebPPictureInit(&pic); }
    ~Picture() { WebPPictureFree(&pic); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
};

struct Data {
    WebPData data;
    Data() { WebPDataInit(&data); }
    ~Data() { WebPDataClear(&data); }
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
};

Error webpError() {
    return Error{ErrorCode::EncodeFailed, Texts::tr("Could not make the WebP file."), {}};
}

// Between the fastest lossless setting and the default: drawings with few colours compress
// well even at low effort, and photos of paper would otherwise take seconds per frame.
constexpr int kLosslessEffort = 2;

}  // namespace

Status writeWebp(const ExportJob& job, QSize frameSize, QIODevice& out,
                 const ExportControl& control, TaskRunner& workers) {
    const int count = int(job.sources.size());
    const int steps = count + 1;

    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options)) {
        return webpError();
    }
    // 0 repeats forever; 1 plays once.
    options.anim_params.loop_count = job.loop ? 0 : 1;
    std::unique_ptr<WebPAnimEncoder, EncoderDeleter> encoder(
        WebPAnimEncoderNew(frameSize.width(), frameSize.height(), &options));
    WebPConfig config;
    if (!encoder || !WebPConfigInit(&config) ||
        !WebPConfigLosslessPreset(&config, kLosslessEffort)) {
        return webpError();
    }
    config.thread_level = 1;

    // A hold is one frame: the next frame's time stamp gives it the time of all its cells.
    FrameReader frames(workers, job.sources, frameSize, job.background);
    const Status read = HeldFrames(frames).forEach(control, [&](const HeldFrame& frame) -> Status {
        const QImage& image = frame.image;
        Picture picture;
        picture.pic.use_argb = 1;
        picture.pic.width = image.width();
        picture.pic.height = image.height();
        if (!WebPPictureImportRGBX(&picture.pic, image.constBits(), int(image.bytesPerLine())) ||
            !WebPAnimEncoderAdd(encoder.get(), &picture.pic,
                                int(elapsedUnits(frame.first, job.rate, 1000)), &config)) {
            return webpError();
        }
        control.report(frame.first + frame.length, steps);
        return Status::success();
    });
    if (!read.ok()) {
        return read;
    }
    if (control.isCancelled()) {
        return cancellationError();
    }
    Data data;
    if (!WebPAnimEncoderAdd(encoder.get(), nullptr, int(elapsedUnits(count, job.rate, 1000)),
                            nullptr) ||
        !WebPAnimEncoderAssemble(encoder.get(), &data.data)) {
        return webpError();
    }
    const auto size = qint64(data.data.size);
    errno = 0;
    if (out.write(reinterpret_cast<const char*>(data.data.bytes), size) != size) {
        return writeFailure(errno, out);
    }
    control.report(steps, steps);
    return Status::success();
}

}  // namespace pp
