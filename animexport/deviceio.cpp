// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animexport/deviceio.h"

#include "animexport/videomodule.h"

#include <QIODevice>

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <cerrno>

namespace pp {
namespace {

// Large writes: the device is unbuffered.
constexpr int kBufferSize = 256 * 1024;

}  // namespace

// When either allocation fails, context_ stays null, so context() reports it, and the buffer is
// freed if the context did not take it. The context is opened for writing (write flag 1) with no
// read callback, and this object is the opaque pointer that write() and seek() cast back.
DeviceOutput::DeviceOutput(QIODevice& device, const VideoHost& host)
    : device_(device), host_(host) {
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    if (buffer == nullptr) {
        return;
    }
    context_ = avio_alloc_context(buffer, kBufferSize, 1, this, nullptr, &DeviceOutput::write,
                                  &DeviceOutput::seek);
    if (context_ == nullptr) {
        av_free(buffer);
    }
}

DeviceOutput::~DeviceOutput() {
    if (context_ != nullptr) {
        // The context may have replaced its buffer; the one it holds now is freed.
        av_freep(&context_->buffer);
        avio_context_free(&context_);
    }
}

// Once a write has failed, every later one is refused without touching the device, so failure_
// keeps the first error. errno is cleared first so that a number left by an earlier call is not
// taken for this write's.
int DeviceOutput::write(void* opaque, uint8_t* bytes, int length) {
    auto* self = static_cast<DeviceOutput*>(opaque);
    if (self->failure_) {
        return AVERROR(EIO);
    }
    errno = 0;
    if (self->device_.write(reinterpret_cast<const char*>(bytes), length) != length) {
        self->failure_ = self->host_.writeFailure(errno, self->device_);
        return AVERROR(EIO);
    }
    return length;
}

// The force flag is masked off, so the same seek is tried either way, and AVSEEK_SIZE asks for the
// size rather than a move. At position 100, SEEK_CUR with offset -8 goes to 92 and returns 92. A
// target below zero or a seek the device refuses gives EIO, and any other whence gives EINVAL.
int64_t DeviceOutput::seek(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<DeviceOutput*>(opaque);
    QIODevice& device = self->device_;
    qint64 position = 0;
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return device.size();
        case SEEK_SET:
            position = offset;
            break;
        case SEEK_CUR:
            position = device.pos() + offset;
            break;
        case SEEK_END:
            position = device.size() + offset;
            break;
        default:
            return AVERROR(EINVAL);
    }
    if (position < 0 || !device.seek(position)) {
        return AVERROR(EIO);
    }
    return position;
}

}  // namespace pp
