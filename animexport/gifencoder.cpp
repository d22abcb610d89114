// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animexport/gifencoder.h"

#include "animexport/exportframes.h"
#include "animexport/exporttiming.h"
#include "platform/workahead.h"

#include <QCoreApplication>
#include <QIODevice>

#include <dlfcn.h>
#include <gif_lib.h>
#include <libimagequant.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::GifEncoder)
};

}  // namespace
namespace {

struct LiqDeleter {
    void operator()(liq_attr* p) const { liq_attr_destroy(p); }
    void operator()(liq_histogram* p) const { liq_histogram_destroy(p); }
    void operator()(liq_image* p) const { liq_image_destroy(p); }
    void operator()(liq_result* p) const { liq_result_destroy(p); }
};
template <class T>
using LiqPtr = std::unique_ptr<T, LiqDeleter>;

// libimagequant splits each call over all cores with OpenMP when it was built with it (as in
// Debian). The export already keeps every core busy with a frame of its own, and on small
// frames the library's threads only wait for each other: the calling thread is told to run
// the library's parallel parts alone. The runtime came with the library, so it is looked up,
// not linked.
void runLibraryAlone() {
    using SetThreads = void (*)(int);
    static const auto setThreads =
        reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
    if (setThreads != nullptr) {
        setThreads(1);
    }
}

// One colour of the 256 stays free: frames after the first mark the pixels that did not
// change with it, which shrinks the compressed data of a drawing that moves little.
constexpr int kMaxColours = 255;

Error gifError(const QString& message) {
    return Error{ErrorCode::EncodeFailed, message, {}};
}

// Where the encoder writes. giflib hands over a few hundred bytes at a time; they are
// gathered here and written in large pieces, and the system's words for the first write that
// failed are kept (the device forgets them at its next write, and the encoder writes its
// trailer on the way out).
class Output {
public:
    explicit Output(QIODevice& device) : device_(device) { buffer_.reserve(kChunk); }

    bool append(const GifByteType* bytes, int length) {
        buffer_.append(reinterpret_cast<const char*>(bytes), length);
        return buffer_.size() < kChunk || flush();
    }
    bool flush() {
        if (failure_) {
            return false;
        }
        errno = 0;
        if (device_.write(buffer_) != buffer_.size()) {
            failure_ = writeFailure(errno, device_);
            return false;
        }
        buffer_.clear();
        return true;
    }
    Error error() const { return failure_.value_or(writeFailure(0, device_)); }

private:
    static constexpr qsizetype kChunk = 256 * 1024;
    QIODevice& device_;
    QByteArray buffer_;
    std::optional<Error> failure_;
};

int writeToDevice(GifFileType* gif, const GifByteType* bytes, int length) {
    return static_cast<Output*>(gif->UserData)->append(bytes, length) ? length : 0;
}

LiqPtr<liq_image> liqImage(const liq_attr* attr, const QImage& frame) {
    return LiqPtr<liq_image>(
        liq_image_create_rgba(attr, frame.constBits(), frame.width(), frame.height(), 0));
}

// The GIF file open on the device, closed (and freed) on every path out.
class GifFile {
public:
    explicit GifFile(Output& out) {
        int error = 0;
        gif_ = EGifOpen(&out, writeToDevice, &error);
    }
    ~GifFile() {
        if (gif_ != nullptr) {
            int error = 0;
            EGifCloseFile(gif_, &error);
        }
    }
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;

    GifFileType* get() const { return gif_; }
    // Writes the trailer; false when that fails.
    bool close() {
        int error = 0;
        const bool ok = EGifCloseFile(gif_, &error) == GIF_OK;
        gif_ = nullptr;
        return ok;
    }

private:
    GifFileType* gif_ = nullptr;
};

bool putLoopExtension(GifFileType* gif) {
    // NETSCAPE2.0, loop count 0: repeat forever.
    static const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loop[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof name, name) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The smallest rectangle holding every pixel that differs between two frames of the same
// size (32 bits a pixel), or an empty one when none does.
Rect changedRect(const QImage& before, const QImage& after) {
    const int width = after.width();
    int top = -1;
    int bottom = -1;
    int left = width;
    int right = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const quint32*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const quint32*>(after.constScanLine(y));
        if (std::memcmp(a, b, std::size_t(width) * 4) == 0) {
            continue;
        }
        int first = 0;
        while (a[first] == b[first]) {
            ++first;
        }
        int last = width - 1;
        while (a[last] == b[last]) {
            --last;
        }
        if (top < 0) {
            top = y;
        }
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) {
        return {};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// The colour count sees every pixel of a small frame, and of a short animation's frames, and
// an even spread of a large one's: every second or third pixel each way, taken as they are,
// so that no blend of two colours enters the count. The spread moves from frame to frame, so
// that a still part is seen whole, thin lines included. The palette is as good at a fraction
// of the cost.
QImage colourSample(const QImage& frame, int frameIndex, int frameCount) {
    constexpr qint64 kSamplePixels = qint64(1) << 18;
    int step = 1;
    while (qint64(frame.width() / step) * (frame.height() / step) > kSamplePixels) {
        ++step;
    }
    if (step == 1 || frameCount < step * step) {
        return frame;
    }
    const int left = frameIndex % step;
    const int top = (frameIndex / step) % step;
    const int width = (frame.width() - left + step - 1) / step;
    const int height = (frame.height() - top + step - 1) / step;
    QImage sample(width, height, frame.format());
    if (sample.isNull()) {
        return frame;
    }
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const quint32*>(frame.constScanLine(top + y * step));
        auto* to = reinterpret_cast<quint32*>(sample.scanLine(y));
        for (int x = 0; x < width; ++x) {
            to[x] = from[left + x * step];
        }
    }
    return sample;
}

// Maps frames to the animation's palette, with dithering. The library keeps the state of a
// mapping in its result, so frames mapped side by side each need a result of their own.
class Remapper {
public:
    explicit Remapper(const liq_attr* base) : attr_(liq_attr_copy(base)) {}

    // A result of its own, made from the shared palette's colours held fixed. The library may
    // list them in another order, so its indexes are translated back to the shared ones.
    // False when the library refuses or gives other colours.
    bool useColoursOf(const liq_palette& shared) {
        liq_attr* attr = attr_.get();
        LiqPtr<liq_histogram> histogram(attr != nullptr ? liq_histogram_create(attr) : nullptr);
        if (!histogram || shared.count == 0) {
            return false;
        }
        std::vector<liq_histogram_entry> entries;
        for (unsigned i = 0; i < shared.count; ++i) {
            if (liq_histogram_add_fixed_color(histogram.get(), shared.entries[i], 0) != LIQ_OK) {
                return false;
            }
            entries.push_back(liq_histogram_entry{shared.entries[i], 1});
        }
        liq_result* made = nullptr;
        if (liq_histogram_add_colors(histogram.get(), attr, entries.data(), int(entries.size()),
                                     0) != LIQ_OK ||
            liq_histogram_quantize(histogram.get(), attr, &made) != LIQ_OK) {
            return false;
        }
        result_.reset(made);
        liq_set_dithering_level(made, 1.0f);
        const liq_palette* own = liq_get_palette(made);
        const liq_color* end = shared.entries + shared.count;
        for (unsigned j = 0; j < own->count; ++j) {
            const liq_color c = own->entries[j];
            const liq_color* found = std::find_if(shared.entries, end, [c](const liq_color& s) {
                return s.r == c.r && s.g == c.g && s.b == c.b && s.a == c.a;
            });
            if (found == end) {
                return false;
            }
            toShared_[j] = GifByteType(found - shared.entries);
        }
        return true;
    }

    // The shared result itself, for when no result of its own can be made.
    void useShared(LiqPtr<liq_result> result) {
        result_ = std::move(result);
        for (std::size_t i = 0; i < toShared_.size(); ++i) {
            toShared_[i] = GifByteType(i);
        }
    }

    // The rectangle of the frame as indexes of the shared palette.
    bool remap(const QImage& frame, Rect rect, std::vector<GifByteType>& patch) {
        patch.resize(std::size_t(rect.width) * std::size_t(rect.height));
        rows_.resize(std::size_t(rect.height));
        for (int y = 0; y < rect.height; ++y) {
            // The library only reads the pixels; its interface is not const.
            rows_[std::size_t(y)] =
                const_cast<uchar*>(frame.constScanLine(rect.top + y)) + 4 * rect.left;
        }
        LiqPtr<liq_image> image(
            liq_image_create_rgba_rows(attr_.get(), rows_.data(), rect.width, rect.height, 0));
        if (!image || liq_write_remapped_image(result_.get(), image.get(), patch.data(),
                                               patch.size()) != LIQ_OK) {
            return false;
        }
        for (GifByteType& index : patch) {
            index = toShared_[index];
        }
        return true;
    }

private:
    LiqPtr<liq_attr> attr_;
    LiqPtr<liq_result> result_;
    std::array<GifByteType, 256> toShared_{};
    std::vector<void*> rows_;
};

// One frame's stored rectangle, as shared palette indexes, and the cells that show it.
struct MappedFrame {
    int first = 0;
    int length = 1;
    Rect rect;
    std::vector<GifByteType> patch;
};

// The steps share one count of the work done: a step for each cell in each pass.
class Progress {
public:
    Progress(const ExportControl& control, int cells) : control_(control), steps_(2 * cells) {}
    void add(int cells) {
        done_ += cells;
        control_.report(done_, steps_);
    }

private:
    const ExportControl& control_;
    int steps_;
    int done_ = 0;
};

// Step 1: the colours of every frame, for one palette that suits them all. A held frame is
// counted once for each of its cells, as it is shown, the spread moving on from cell to cell
// as over a still part of the picture.
Status countColours(const ExportJob& job, QSize frameSize, TaskRunner& workers,
                    const ExportControl& control, liq_attr* attr, liq_histogram* histogram,
                    Progress& progress) {
    const int count = int(job.sources.size());
    FrameReader frames(workers, job.sources, frameSize, job.background);
    return HeldFrames(frames).forEach(control, [&](const HeldFrame& shown) -> Status {
        for (int cell = shown.first; cell < shown.first + shown.length; ++cell) {
            const QImage sample = colourSample(shown.image, cell, count);
            LiqPtr<liq_image> image = liqImage(attr, sample);
            if (!image || liq_histogram_add_image(histogram, attr, image.get()) != LIQ_OK) {
                return gifError(Texts::tr("Could not count the colours."));
            }
            progress.add(1);
        }
        return Status::success();
    });
}

// The animation's palette: the library's result, its colours, and the file's colour table
// with one more entry for the pixels that did not change.
struct Palette {
    LiqPtr<liq_result> result;
    liq_palette colours{};
    int transparent = 0;
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> colourMap{nullptr, GifFreeMapObject};
};

// Step 2: the palette chosen from the colours counted.
Result<Palette> makePalette(liq_attr* attr, LiqPtr<liq_histogram> histogram) {
    liq_result* quantised = nullptr;
    if (liq_histogram_quantize(histogram.get(), attr, &quantised) != LIQ_OK) {
        return gifError(Texts::tr("Could not choose the colours."));
    }
    Palette palette;
    palette.result.reset(quantised);
    histogram.reset();
    liq_set_dithering_level(quantised, 1.0f);
    palette.colours = *liq_get_palette(quantised);

    palette.transparent = int(palette.colours.count);
    int tableSize = 2;
    while (tableSize < palette.transparent + 1) {
        tableSize *= 2;
    }
    std::vector<GifColorType> colours(std::size_t(tableSize), GifColorType{0, 0, 0});
    for (unsigned i = 0; i < palette.colours.count; ++i) {
        const liq_color c = palette.colours.entries[i];
        colours[i] = GifColorType{c.r, c.g, c.b};
    }
    palette.colourMap.reset(GifMakeMapObject(tableSize, colours.data()));
    return palette;
}

// Step 3: each frame mapped to the palette, in order. Mapping with dithering is most of the
// work: frames are mapped on the workers, one remapper a worker, each frame's result the same
// whichever maps it. Only the part whose source pixels changed is mapped again: mapping the
// whole frame would let the dithering of a small change ripple through everything below and
// to the right of it, so that every frame stored nearly the whole picture anew.
class FrameMapper {
public:
    FrameMapper(TaskRunner& workers, liq_attr* attr, Palette& palette)
        : remappers_(makeRemappers(workers, attr, palette)),
          mapping_(workers, int(remappers_.size())) {}

    // Whether another frame can be given before the oldest is taken.
    bool full() const { return mapping_.full(); }
    bool empty() const { return mapping_.empty(); }

    // Starts mapping the next frame of the animation.
    void give(const HeldFrame& held) {
        const QImage& frame = held.image;
        // Neighbouring frames differ (identical ones are one held frame), so the rectangle is
        // never empty.
        const Rect rect =
            given_ > 0 ? changedRect(previous_, frame) : Rect{0, 0, frame.width(), frame.height()};
        previous_ = frame;
        // Frame i goes to remapper i modulo their number, whose frame before was taken
        // already: there are as many remappers as frames in flight.
        Remapper* remapper = remappers_[std::size_t(given_) % remappers_.size()].get();
        ++given_;
        mapping_.push([remapper, frame, rect, first = held.first,
                       length = held.length]() -> Result<MappedFrame> {
            runLibraryAlone();
            MappedFrame mapped;
            mapped.first = first;
            mapped.length = length;
            mapped.rect = rect;
            if (!remapper->remap(frame, rect, mapped.patch)) {
                return gifError(Texts::tr("Could not assign the colours."));
            }
            return mapped;
        });
    }

    // The oldest frame given, once mapped.
    Result<MappedFrame> takeOldest() { return mapping_.takeOldest(); }

private:
    static std::vector<std::unique_ptr<Remapper>> makeRemappers(TaskRunner& workers, liq_attr* attr,
                                                                Palette& palette) {
        std::vector<std::unique_ptr<Remapper>> remappers;
        const int count = std::max(1, workers.maxThreadCount());
        for (int i = 0; i < count; ++i) {
            auto remapper = std::make_unique<Remapper>(attr);
            if (!remapper->useColoursOf(palette.colours)) {
                remappers.clear();
                break;
            }
            remappers.push_back(std::move(remapper));
        }
        if (remappers.empty()) {
            remappers.push_back(std::make_unique<Remapper>(attr));
            remappers.back()->useShared(std::move(palette.result));
        }
        return remappers;
    }

    std::vector<std::unique_ptr<Remapper>> remappers_;
    // After the remappers, so that it goes first: no frame is mapped once they are gone.
    WorkAhead<MappedFrame> mapping_;
    QImage previous_;
    int given_ = 0;
};

// Step 4: the file: its header, each mapped frame, its trailer.
class GifWriter {
public:
    GifWriter(QIODevice& out, const Palette& palette, QSize frameSize)
        : output_(out),
          file_(output_),
          palette_(palette),
          width_(frameSize.width()),
          shown_(std::size_t(frameSize.width()) * std::size_t(frameSize.height())) {}

    Status begin(QSize frameSize, bool loop) {
        GifFileType* gif = file_.get();
        if (gif == nullptr || palette_.colourMap == nullptr) {
            return gifError(Texts::tr("Could not make the GIF file."));
        }
        EGifSetGifVersion(gif, true);
        if (EGifPutScreenDesc(gif, frameSize.width(), frameSize.height(), 8, 0,
                              palette_.colourMap.get()) != GIF_OK) {
            return output_.error();
        }
        if (loop && !putLoopExtension(gif)) {
            return output_.error();
        }
        return Status::success();
    }

    Status write(MappedFrame& mapped, int rate) {
        const int i = written_++;
        const int transparent = palette_.transparent;
        const Rect rect = mapped.rect;
        std::vector<GifByteType>& patch = mapped.patch;
        // Pixels that map to what is shown already are left transparent: runs of one index
        // compress far better than the picture itself.
        for (int y = 0; y < rect.height; ++y) {
            GifByteType* was = shown_.data() + std::size_t(rect.top + y) * width_ + rect.left;
            GifByteType* now = patch.data() + std::size_t(y) * rect.width;
            for (int x = 0; x < rect.width; ++x) {
                if (i > 0 && now[x] == was[x]) {
                    now[x] = GifByteType(transparent);
                } else {
                    was[x] = now[x];
                }
            }
        }
        GraphicsControlBlock block{};
        block.DisposalMode = DISPOSE_DO_NOT;
        block.UserInputFlag = false;
        // A hold is one frame shown as long as all its cells, by the same rule as every delay.
        block.DelayTime = int(elapsedUnits(mapped.first + mapped.length, rate, 100) -
                              elapsedUnits(mapped.first, rate, 100));
        block.TransparentColor = i > 0 ? transparent : NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&block, extension);
        GifFileType* gif = file_.get();
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK ||
            EGifPutImageDesc(gif, rect.left, rect.top, rect.width, rect.height, false, nullptr) !=
                GIF_OK ||
            EGifPutLine(gif, patch.data(), rect.width * rect.height) != GIF_OK) {
            return output_.error();
        }
        return Status::success();
    }

    Status end() {
        if (!file_.close() || !output_.flush()) {
            return output_.error();
        }
        return Status::success();
    }

private:
    Output output_;
    GifFile file_;
    const Palette& palette_;
    int width_;
    // The palette index each pixel shows after the frames written so far.
    std::vector<GifByteType> shown_;
    int written_ = 0;
};

// Step 3 and 4 together: the frames read again, mapped on the workers a few ahead, and written
// in order as they come.
Status mapAndWrite(const ExportJob& job, QSize frameSize, TaskRunner& workers,
                   const ExportControl& control, FrameMapper& mapper, GifWriter& writer,
                   Progress& progress) {
    const auto writeOldest = [&]() -> Status {
        Result<MappedFrame> mapped = mapper.takeOldest();
        if (!mapped.ok()) {
            return mapped.error();
        }
        if (const Status wrote = writer.write(mapped.value(), job.rate); !wrote.ok()) {
            return wrote;
        }
        progress.add(mapped.value().length);
        return Status::success();
    };
    FrameReader frames(workers, job.sources, frameSize, job.background);
    const Status read = HeldFrames(frames).forEach(control, [&](const HeldFrame& frame) -> Status {
        if (mapper.full()) {
            if (const Status wrote = writeOldest(); !wrote.ok()) {
                return wrote;
            }
        }
        mapper.give(frame);
        return Status::success();
    });
    if (!read.ok()) {
        return read;
    }
    while (!mapper.empty()) {
        if (control.isCancelled()) {
            return cancellationError();
        }
        if (const Status wrote = writeOldest(); !wrote.ok()) {
            return wrote;
        }
    }
    return Status::success();
}

}  // namespace

Status writeGif(const ExportJob& job, QSize frameSize, QIODevice& out, const ExportControl& control,
                TaskRunner& workers) {
    runLibraryAlone();
    Progress progress(control, int(job.sources.size()));
    LiqPtr<liq_attr> attr(liq_attr_create());
    liq_set_max_colors(attr.get(), kMaxColours);
    LiqPtr<liq_histogram> histogram(liq_histogram_create(attr.get()));
    if (const Status counted =
            countColours(job, frameSize, workers, control, attr.get(), histogram.get(), progress);
        !counted.ok()) {
        return counted;
    }
    Result<Palette> palette = makePalette(attr.get(), std::move(histogram));
    if (!palette.ok()) {
        return palette.error();
    }
    FrameMapper mapper(workers, attr.get(), palette.value());
    GifWriter writer(out, palette.value(), frameSize);
    if (const Status begun = writer.begin(frameSize, job.loop); !begun.ok()) {
        return begun;
    }
    if (const Status wrote =
            mapAndWrite(job, frameSize, workers, control, mapper, writer, progress);
        !wrote.ok()) {
        return wrote;
    }
    return writer.end();
}

}  // namespace pp
