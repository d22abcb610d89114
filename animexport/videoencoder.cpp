// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animexport/videoencoder.h"

#include "animexport/deviceio.h"
#include "animexport/exportframes.h"
#include "animexport/ffmpegptr.h"
#include "animexport/videomodule.h"
#include "platform/workahead.h"

#include <QCoreApplication>
#include <QIODevice>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>

namespace pp {
namespace {
// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::VideoEncoder)
};

// What each format is made of.
struct VideoKind {
    const char* muxer;
    const char* encoder;  // by name, or null for the format's own codec
    AVCodecID codec;
    AVPixelFormat pixels;
    Transparency transparency;
    bool evenSize;
};

VideoKind kindOf(ExportFormat format) {
    switch (format) {
        case ExportFormat::Mp4:
            return {"mp4", "libx264", AV_CODEC_ID_H264, AV_PIX_FMT_YUV420P, Transparency::Flatten,
                    true};
        case ExportFormat::WebM:
            return {"webm", "libvpx-vp9", AV_CODEC_ID_VP9, AV_PIX_FMT_YUVA420P, Transparency::Keep,
                    true};
        default:
            return {"apng", nullptr, AV_CODEC_ID_APNG, AV_PIX_FMT_RGBA, Transparency::Keep, false};
    }
}

Error videoError(int code = 0) {
    QString detail;
    if (code < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(code, text, sizeof text);
        detail = QString::fromLocal8Bit(text);
    }
    return Error{ErrorCode::EncodeFailed, Texts::tr("Could not make the video."), detail};
}

// The encoders' own settings for each format: constant quality throughout.
AvPtr<AVDictionary> encoderOptions(ExportFormat format) {
    AVDictionary* options = nullptr;
    if (format == ExportFormat::Mp4) {
        av_dict_set(&options, "crf", "18", 0);
        av_dict_set(&options, "preset", "medium", 0);
        // A look-ahead of 10 frames instead of 40, and one frame buffered for it instead of
        // four: 545 MB -> 298 MB at full HD for the same file (byte for byte on 120 unrelated
        // pictures; 0.06 % larger and 0.003 dB lower on a moving scene of 500 frames).
        av_dict_set(&options, "x264-params", "rc-lookahead=10:sync-lookahead=1", 0);
    } else if (format == ExportFormat::WebM) {
        // Constant quality: no bit rate, a quality level. "good" at speed 4 keeps a minute of
        // full HD to minutes of encoding rather than hours.
        av_dict_set(&options, "crf", "28", 0);
        av_dict_set(&options, "b", "0", 0);
        av_dict_set(&options, "deadline", "good", 0);
        av_dict_set(&options, "cpu-used", "4", 0);
        av_dict_set(&options, "row-mt", "1", 0);
    } else {
        // Each row filtered as suits it best: the smallest file of PNG's filters.
        av_dict_set(&options, "pred", "mixed", 0);
    }
    return AvPtr<AVDictionary>(options);
}

// The muxer's settings: the index of an MP4 at the front, for playing while downloading;
// the loop choice of an animated PNG. A video does not loop by itself; its player decides.
AvPtr<AVDictionary> muxerOptions(const ExportJob& job) {
    AVDictionary* options = nullptr;
    if (job.format == ExportFormat::Mp4) {
        // Room for the index before the pictures, written there at the end, instead of moving
        // every byte of the file once more: a few dozen bytes a frame and the track's header.
        const qint64 room = 16 * 1024 + 32 * qint64(job.sources.size());
        av_dict_set(&options, "moov_size", QByteArray::number(room).constData(), 0);
    } else if (job.format == ExportFormat::Apng) {
        av_dict_set(&options, "plays", job.loop ? "0" : "1", 0);
        // The last frame's time, which the file cannot take from a next frame.
        av_dict_set(&options, "final_delay",
                    QByteArray("1/" + QByteArray::number(job.rate)).constData(), 0);
    }
    return AvPtr<AVDictionary>(options);
}

// A frame with one more column and row of its edge where its width or height is odd.
QImage evenSized(const QImage& frame) {
    const int width = frame.width() + frame.width() % 2;
    const int height = frame.height() + frame.height() % 2;
    if (width == frame.width() && height == frame.height()) {
        return frame;
    }
    QImage padded(width, height, frame.format());
    if (padded.isNull()) {
        return padded;
    }
    const auto rowBytes = std::size_t(frame.width()) * 4;
    for (int y = 0; y < height; ++y) {
        const auto* from = frame.constScanLine(std::min(y, frame.height() - 1));
        auto* to = padded.scanLine(y);
        std::memcpy(to, from, rowBytes);
        if (width > frame.width()) {
            std::memcpy(to + rowBytes, from + rowBytes - 4, 4);
        }
    }
    return padded;
}

// Encodes frames and hands their packets to the muxer.
class Encoder {
public:
    Encoder(AVFormatContext* format, AVCodecContext* codec, AVStream* stream)
        : format_(format), codec_(codec), stream_(stream), packet_(av_packet_alloc()) {}

    bool ready() const { return packet_ != nullptr; }

    // Null flushes the encoder.
    int send(const AVFrame* frame) {
        const int sent = avcodec_send_frame(codec_, frame);
        return sent < 0 ? sent : drain();
    }

private:
    int drain() {
        for (;;) {
            const int received = avcodec_receive_packet(codec_, packet_.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
                return 0;
            }
            if (received < 0) {
                return received;
            }
            av_packet_rescale_ts(packet_.get(), codec_->time_base, stream_->time_base);
            packet_->stream_index = stream_->index;
            if (const int written = av_interleaved_write_frame(format_, packet_.get());
                written < 0) {
                return written;
            }
        }
    }

    AVFormatContext* format_;
    AVCodecContext* codec_;
    AVStream* stream_;
    AvPtr<AVPacket> packet_;
};

// The frame's pixels into the encoder's picture: converted to the encoder's colours or copied
// as they are. Full range RGB becomes limited range YUV by the BT.601 matrix, the one JPEG
// pictures were made with, so that their colour detail stays in the colour planes and the
// brightness detail in the brightness plane (BT.709 moved some of it across, to be halved with
// the colour: 0.35 dB less on 120 of the photographs); the stream says which matrix it is. Each
// colour sample is the mean of its 2 x 2 pixels, taken at full resolution.
class Converter {
public:
    Converter(QSize size, AVPixelFormat target) : target_(target) {
        if (target == AV_PIX_FMT_RGBA) {
            return;
        }
        // RGBX8888 is RGBA whose alpha is always opaque, so one input format serves both.
        const AVPixelFormat source =
            target == AV_PIX_FMT_YUVA420P ? AV_PIX_FMT_RGBA : AV_PIX_FMT_RGB0;
        scaler_.reset(sws_getContext(
            size.width(), size.height(), source, size.width(), size.height(), target,
            SWS_AREA | SWS_FULL_CHR_H_INP | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
        if (scaler_) {
            sws_setColorspaceDetails(scaler_.get(), sws_getCoefficients(SWS_CS_DEFAULT), 1,
                                     sws_getCoefficients(SWS_CS_ITU601), 0, 0, 1 << 16, 1 << 16);
        }
    }

    bool ready() const { return target_ == AV_PIX_FMT_RGBA || scaler_ != nullptr; }

    void convert(const QImage& image, AVFrame* frame) const {
        if (!scaler_) {
            const auto rowBytes = std::size_t(image.width()) * 4;
            for (int y = 0; y < image.height(); ++y) {
                std::memcpy(frame->data[0] + std::ptrdiff_t(y) * frame->linesize[0],
                            image.constScanLine(y), rowBytes);
            }
            return;
        }
        const uint8_t* const planes[] = {image.constBits()};
        const int strides[] = {int(image.bytesPerLine())};
        sws_scale(scaler_.get(), planes, strides, 0, image.height(), frame->data, frame->linesize);
    }

private:
    AVPixelFormat target_;
    AvPtr<SwsContext> scaler_;
};

using Picture = std::shared_ptr<AVFrame>;

// One cell as the encoder's picture: read, made even where the format needs it, converted.
Result<Picture> makePicture(const VideoHost* host, const QString& source, QSize frameSize,
                            QSize size, const QColor& background, VideoKind kind) {
    Result<QImage> rendered = host->renderFrame(source, frameSize, background, kind.transparency);
    if (!rendered.ok()) {
        return rendered.error();
    }
    const QImage image = kind.evenSize ? evenSized(rendered.value()) : rendered.value();
    Picture picture(av_frame_alloc(), [](AVFrame* frame) { av_frame_free(&frame); });
    Converter converter(size, kind.pixels);
    if (image.isNull() || !picture || !converter.ready()) {
        return outOfMemoryError();
    }
    picture->format = kind.pixels;
    picture->width = size.width();
    picture->height = size.height();
    if (const int allocated = av_frame_get_buffer(picture.get(), 0); allocated < 0) {
        return videoError(allocated);
    }
    converter.convert(image, picture.get());
    return picture;
}

// The encoder's pictures in order, read and converted a few ahead on the host's workers, so
// that the encoding thread only encodes. A cell with the file of the cell before it is the same
// picture again: the encoders copy what they are given.
class PictureReader {
public:
    PictureReader(const ExportJob& job, QSize frameSize, QSize size, VideoKind kind,
                  const VideoHost& host)
        : job_(job),
          frameSize_(frameSize),
          size_(size),
          kind_(kind),
          host_(host),
          ahead_(host.workers(), kAhead) {}
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    Result<Picture> next(const ExportControl& control) {
        if (control.isCancelled()) {
            return host_.cancellation();
        }
        schedule();
        Result<Picture> front = ahead_.takeOldest();
        if (!front.ok() || front.value() || !last_) {
            last_ = front.ok() && !front.value() ? Result<Picture>(videoError()) : front;
        }
        // The next one starts once this one is taken: at most kAhead pictures are made at once,
        // each with its full-size frame in memory.
        schedule();
        return *last_;
    }

private:
    // At full HD a picture ahead costs 3 MB, and its RGB frame 8 MB while it is converted; two
    // keep the encoder fed.
    static constexpr int kAhead = 2;

    void schedule() {
        const QStringList& sources = job_.sources;
        while (scheduled_ < sources.size() && !ahead_.full()) {
            const QString& source = sources[scheduled_];
            if (scheduled_ > 0 && source == sources[scheduled_ - 1]) {
                ahead_.push(nullptr);
            } else {
                ahead_.push([host = &host_, source, frameSize = frameSize_, size = size_,
                             background = job_.background, kind = kind_] {
                    return makePicture(host, source, frameSize, size, background, kind);
                });
            }
            ++scheduled_;
        }
    }

    const ExportJob& job_;
    QSize frameSize_;
    QSize size_;
    VideoKind kind_;
    const VideoHost& host_;
    qsizetype scheduled_ = 0;
    // A null picture for a cell that repeats the file of the cell before it.
    WorkAhead<Picture> ahead_;
    std::optional<Result<Picture>> last_;
};

void quietLibraries() {
    // The libraries' own notes go to standard error, where the command line promises one line
    // at most.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

}  // namespace

QSize videoFrameSize(ExportFormat format, QSize frameSize) {
    if (!kindOf(format).evenSize) {
        return frameSize;
    }
    return {frameSize.width() + frameSize.width() % 2, frameSize.height() + frameSize.height() % 2};
}

Status writeVideo(const ExportJob& job, QSize frameSize, QIODevice& out,
                  const ExportControl& control, const VideoHost& host) {
    quietLibraries();
    const VideoKind kind = kindOf(job.format);
    const QSize size = videoFrameSize(job.format, frameSize);
    const int count = int(job.sources.size());
    const int steps = count + 1;

    const AVCodec* codec = kind.encoder != nullptr ? avcodec_find_encoder_by_name(kind.encoder)
                                                   : avcodec_find_encoder(kind.codec);
    const AVOutputFormat* muxer = av_guess_format(kind.muxer, nullptr, nullptr);
    if (codec == nullptr || muxer == nullptr) {
        return videoError();
    }

    DeviceOutput output(out, host);
    AVFormatContext* made = nullptr;
    if (output.context() == nullptr ||
        avformat_alloc_output_context2(&made, muxer, nullptr, nullptr) < 0) {
        return videoError();
    }
    AvPtr<AVFormatContext> format(made);
    format->pb = output.context();
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVStream* stream = avformat_new_stream(format.get(), nullptr);
    AvPtr<AVCodecContext> context(avcodec_alloc_context3(codec));
    if (stream == nullptr || !context) {
        return videoError();
    }

    context->width = size.width();
    context->height = size.height();
    context->pix_fmt = kind.pixels;
    context->time_base = AVRational{1, job.rate};
    context->framerate = AVRational{job.rate, 1};
    context->sample_aspect_ratio = AVRational{1, 1};
    // As many threads as the encoder finds useful on this machine.
    context->thread_count = 0;
    if (kind.pixels != AV_PIX_FMT_RGBA) {
        context->color_range = AVCOL_RANGE_MPEG;
        context->colorspace = AVCOL_SPC_SMPTE170M;
        context->color_primaries = AVCOL_PRI_BT709;
        context->color_trc = AVCOL_TRC_BT709;
    }
    if (muxer->flags & AVFMT_GLOBALHEADER) {
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    AvPtr<AVDictionary> encoding = encoderOptions(job.format);
    AVDictionary* encodingOptions = encoding.release();
    const int opened = avcodec_open2(context.get(), codec, &encodingOptions);
    encoding.reset(encodingOptions);
    if (opened < 0) {
        return videoError(opened);
    }
    stream->time_base = context->time_base;
    stream->avg_frame_rate = context->framerate;
    stream->sample_aspect_ratio = context->sample_aspect_ratio;
    if (const int copied = avcodec_parameters_from_context(stream->codecpar, context.get());
        copied < 0) {
        return videoError(copied);
    }
    if (kind.pixels == AV_PIX_FMT_YUVA420P) {
        // WebM players show the alpha only when the track says it has one.
        av_dict_set(&stream->metadata, "alpha_mode", "1", 0);
    }

    Encoder encoder(format.get(), context.get(), stream);
    if (!encoder.ready()) {
        return videoError();
    }

    // Any failure from here on may be the disk's: its own words come first.
    const auto failed = [&output](int code) -> Error {
        return output.failure() ? *output.failure() : videoError(code);
    };
    AvPtr<AVDictionary> muxing = muxerOptions(job);
    AVDictionary* muxingOptions = muxing.release();
    const int header = avformat_write_header(format.get(), &muxingOptions);
    muxing.reset(muxingOptions);
    if (header < 0) {
        return failed(header);
    }

    PictureReader pictures(job, frameSize, size, kind, host);
    for (int i = 0; i < count; ++i) {
        Result<Picture> picture = pictures.next(control);
        if (!picture.ok()) {
            return picture.error();
        }
        // Frame i starts at i / rate seconds: the stream's time base is one frame.
        AVFrame* frame = picture.value().get();
        frame->pts = i;
        if (const int sent = encoder.send(frame); sent < 0) {
            return failed(sent);
        }
        control.report(i + 1, steps);
    }
    if (control.isCancelled()) {
        return host.cancellation();
    }
    if (const int flushed = encoder.send(nullptr); flushed < 0) {
        return failed(flushed);
    }
    if (const int trailer = av_write_trailer(format.get()); trailer < 0 || output.failure()) {
        return failed(trailer);
    }
    avio_flush(output.context());
    if (output.failure()) {
        return *output.failure();
    }
    control.report(steps, steps);
    return Status::success();
}

namespace {

class ModuleEncoder final : public VideoEncoder {
public:
    Status write(const ExportJob& job, QSize frameSize, QIODevice& out,
                 const ExportControl& control, const VideoHost& host) const override {
        return writeVideo(job, frameSize, out, control, host);
    }
};

}  // namespace

}  // namespace pp

// The module's entry, found by the name kVideoModuleEntry gives (videomodule.h): the one
// function the module exports.
extern "C" __attribute__((visibility("default"))) const pp::VideoEncoder*
parapara_video_encoder_v2() {
    static const pp::ModuleEncoder encoder;
    return &encoder;
}
