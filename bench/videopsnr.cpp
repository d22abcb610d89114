// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Quality of a video against the pictures it was made from: every frame is decoded by FFmpeg's
// own decoder and turned into RGB by the colours its stream says it holds (untagged: BT.601,
// FFmpeg's own reading), its source picture is scaled to the frame's size, and the mean PSNR
// over the RGB channels of all frames is printed. An exact frame counts as 100 dB.
// Usage: bench_videopsnr <video> <folder of sources> <suffix> <key> <frames>
#include "bench/benchsupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// One deleter for every libav type the file holds. The functions that take a pointer to a pointer
// get the address of the local copy, so they free the object and null only that copy.
struct AvFree {
    void operator()(AVFormatContext* p) const { avformat_close_input(&p); }
    void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
    void operator()(AVFrame* p) const { av_frame_free(&p); }
    void operator()(AVPacket* p) const { av_packet_free(&p); }
    void operator()(SwsContext* p) const { sws_freeContext(p); }
};
// Each decoder object is freed on every return from main, the early error returns included.
template <class T>
using Av = std::unique_ptr<T, AvFree>;

// Makes one conversion context per frame, so frames of differing size or pixel format convert the
// same way. The output keeps the frame's size. BGRA bytes match QImage's RGB32 words on a
// little-endian machine.
QImage toRgb(const AVFrame* frame) {
    QImage rgb(frame->width, frame->height, QImage::Format_RGB32);
    Av<SwsContext> scaler(sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format),
                                         frame->width, frame->height, AV_PIX_FMT_BGRA,
                                         SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT,
                                         nullptr, nullptr, nullptr));
    // Only streams tagged BT.709 get that matrix. Every other tag, untagged included, takes the
    // default.
    const int matrix = frame->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
    // YUVJ420P frames count as full range even when their range field does not say so.
    const bool fullRange =
        frame->color_range == AVCOL_RANGE_JPEG || frame->format == AV_PIX_FMT_YUVJ420P;
    // The output side is full-range RGB. Brightness is 0, and contrast and saturation are 1 << 16,
    // which is 1.0 in 16.16 fixed point, so the colours are left unchanged.
    sws_setColorspaceDetails(scaler.get(), sws_getCoefficients(matrix), fullRange ? 1 : 0,
                             sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    // Writes the one packed plane straight into the image, using its own stride so any padding at
    // the end of a line is respected.
    uint8_t* const planes[] = {rgb.bits()};
    const int strides[] = {int(rgb.bytesPerLine())};
    sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
    return rgb;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: bench_videopsnr video folder suffix key frames\n");
        return 2;
    }
    const QByteArray key = args.at(4).toUtf8();
    const int frames = args.at(5).toInt();
    const QStringList sources = pp::bench::filesIn(args.at(2), args.at(3));
    // Sources are paired with frames by position in filesIn's order, so there must be at least as
    // many as frames.
    if (sources.size() < frames) {
        std::fprintf(stderr, "bench_videopsnr: fewer than %d sources\n", frames);
        return 1;
    }
    const QByteArray name = QFile::encodeName(args.at(1));
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, name.constData(), nullptr, nullptr) < 0) {
        std::fprintf(stderr, "bench_videopsnr: cannot open %s\n", name.constData());
        return 1;
    }
    Av<AVFormatContext> format(opened);
    avformat_find_stream_info(format.get(), nullptr);
    const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) {
        return 1;
    }
    const AVCodec* decoder = avcodec_find_decoder(format->streams[index]->codecpar->codec_id);
    Av<AVCodecContext> codec(avcodec_alloc_context3(decoder));
    avcodec_parameters_to_context(codec.get(), format->streams[index]->codecpar);
    // A thread count of 0 lets libavcodec choose how many threads to use.
    codec->thread_count = 0;
    if (avcodec_open2(codec.get(), decoder, nullptr) < 0) {
        return 1;
    }
    Av<AVPacket> packet(av_packet_alloc());
    Av<AVFrame> frame(av_frame_alloc());
    double sum = 0;
    int count = 0;
    // Drains every frame the decoder has ready. Only the first `frames` are compared, but all are
    // counted, so a video with 25 frames against frames=24 ends with count 25 and fails the check
    // below.
    const auto receive = [&]() {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            if (count < frames) {
                const QImage decoded = toRgb(frame.get());
                QImage source = QImage(sources.at(count)).convertToFormat(QImage::Format_RGB32);
                if (source.size() != decoded.size()) {
                    source = source.scaled(decoded.size(), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation);
                }
                sum += pp::bench::psnr(decoded, source);
            }
            ++count;
            // Unreferencing lets the next receive reuse the same frame.
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == index) {
            // Packets from other streams are read and dropped.
            avcodec_send_packet(codec.get(), packet.get());
        }
        av_packet_unref(packet.get());
        receive();
    }
    // A null packet puts the decoder into draining, so frames still held back come out in the last
    // receive.
    avcodec_send_packet(codec.get(), nullptr);
    receive();
    if (count != frames) {
        std::fprintf(stderr, "bench_videopsnr: %s holds %d frames, not %d\n", name.constData(),
                     count, frames);
        return 1;
    }
    // The count check above makes count equal frames here.
    pp::bench::printResult(key.constData(), sum / count);
    return 0;
}
