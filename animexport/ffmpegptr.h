// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace pp {

// FFmpeg's objects, each freed by its own function on every path out.
struct AvDeleter {
    void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
    void operator()(AVFrame* p) const { av_frame_free(&p); }
    void operator()(AVPacket* p) const { av_packet_free(&p); }
    void operator()(SwsContext* p) const { sws_freeContext(p); }
    // An output context whose I/O the caller owns: the context alone.
    void operator()(AVFormatContext* p) const { avformat_free_context(p); }
    void operator()(AVDictionary* p) const { av_dict_free(&p); }
};
template <class T>
using AvPtr = std::unique_ptr<T, AvDeleter>;

}  // namespace pp
