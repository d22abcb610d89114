// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"

#include <cstdint>
#include <optional>

class QIODevice;
struct AVIOContext;

namespace pp {

class VideoHost;

// FFmpeg's output into a device of ours (the temporary file that replaces the export's file
// once it is complete), seekable, so that a container writes its index where it belongs. The
// error number of the first write that failed is kept: the device forgets it at its next write,
// and the muxer writes on after a failure.
class DeviceOutput {
public:
    DeviceOutput(QIODevice& device, const VideoHost& host);
    ~DeviceOutput();
    DeviceOutput(const DeviceOutput&) = delete;
    DeviceOutput& operator=(const DeviceOutput&) = delete;

    // Null when it could not be made.
    AVIOContext* context() const { return context_; }
    const std::optional<Error>& failure() const { return failure_; }

private:
    static int write(void* opaque, uint8_t* bytes, int length);
    static int64_t seek(void* opaque, int64_t offset, int whence);

    QIODevice& device_;
    const VideoHost& host_;
    AVIOContext* context_ = nullptr;
    std::optional<Error> failure_;
};

}  // namespace pp
