// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/keptfile.h"

#include "animation/cellloader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QImageWriter>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    // Gives the Texts class a tr() that looks the messages below up under the pp::KeptFile
    // context.
    Q_DECLARE_TR_FUNCTIONS(pp::KeptFile)
};

}  // namespace

namespace {

using formats::KeptRun;

// Hashes the pixel bytes together with the width, height and format, so the same picture always
// gets the same name while equal bytes in another shape or format get another. This name is what
// lets keepAnimation skip a file it wrote before.
QString pictureName(const QImage& picture) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(
        QByteArrayView(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    hash.addData(QByteArray::number(picture.width()) + 'x' + QByteArray::number(picture.height()) +
                 ':' + QByteArray::number(int(picture.format())));
    return QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".png");
}

// Whether two frames are the same frame of a hold.
bool sameFrame(const Frame& a, const Frame& b) {
    // Frames whose file, cell path or cell name differ are never one hold.
    if (a.cellPath != b.cellPath || a.cellName != b.cellName || a.source != b.source) {
        return false;
    }
    // With a file, the equal paths settle it. Without one, the pictures must share their data (the
    // same cache key) or both be null, so two pictures drawn apart make two runs even when they
    // look alike.
    return !a.source.isEmpty() || a.picture.cacheKey() == b.picture.cacheKey() ||
           (a.picture.isNull() && b.picture.isNull());
}

// The number of gone files goneFilesMessage names before it only counts the rest.
constexpr int kMostNames = 10;

}  // namespace

formats::KeptAnimation describeAnimation(const AnimationData& animation, PlaybackPlace place,
                                         QHash<QString, QImage>* pictures) {
    formats::KeptAnimation kept;
    kept.cellCount = animation.cellCount;
    kept.countMark = animation.countMark;
    kept.frameRate = animation.frameRate;
    kept.rateMark = animation.rateMark;
    kept.loop = place.loop;
    // The frame shown is kept inside the count, whatever playback last reported.
    kept.frameShown = std::clamp(place.frameShown, 0, animation.cellCount - 1);
    // Only frame slots are described; a count beyond kSlotCount is stored, but its extra frames
    // are not.
    const int count = std::min(animation.cellCount, kSlotCount);
    for (int i = 0; i < count; ++i) {
        const Frame& frame = animation.frames.at(i);
        // Each frame is compared with the one before it, so a hold of A A A then B gives two runs,
        // the first lengthened twice. The first frame always starts a run because no run exists
        // yet.
        if (!kept.runs.isEmpty() && sameFrame(animation.frames.at(i - 1), frame)) {
            ++kept.runs.last().length;
            continue;
        }
        KeptRun run;
        run.cellPath = frame.cellPath;
        run.cellName = frame.cellName;
        // A file wins over a picture. A frame with neither keeps KeptRun's default kind and no
        // source, which is an empty cell.
        if (!frame.source.isEmpty()) {
            run.kind = KeptRun::Kind::File;
            run.source = frame.source;
        } else if (!frame.picture.isNull()) {
            run.kind = KeptRun::Kind::Picture;
            run.source = pictureName(frame.picture);
            // Without a map the pictures are only named, not collected.
            if (pictures) {
                pictures->insert(run.source, frame.picture);
            }
        }
        kept.runs.append(run);
    }
    return kept;
}

// The pictures are written before the kept file, and any failure returns at once. A kept file on
// disk therefore names only pictures that were written.
Status keepAnimation(Platform& platform, const QString& file, const QString& pictureFolder,
                     const AnimationData& animation, PlaybackPlace place) {
    QHash<QString, QImage> pictures;
    const formats::KeptAnimation kept = describeAnimation(animation, place, &pictures);
    if (!pictures.isEmpty()) {
        // The picture folder is made only when some frame has a picture without a file.
        if (Status made = platform.makeFolders(pictureFolder); !made) {
            return made;
        }
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
            // Named by their content: one written before is the same picture.
            const QString path = QDir(pictureFolder).filePath(it.key());
            if (platform.exists(path)) {
                continue;
            }
            // The picture is encoded to PNG in memory, so the bytes reach disk only through the
            // platform's writeFile.
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "png");
            if (!writer.write(it.value())) {
                return Error{ErrorCode::WriteFailed, Texts::tr("Could not write the picture."),
                             path};
            }
            if (Status written = platform.writeFile(path, png); !written) {
                return written;
            }
        }
    }
    return platform.writeFile(file, formats::writeKeptAnimation(kept));
}

Result<Restored> restoreAnimation(const Platform& platform, AnimationState& state,
                                  const formats::KeptAnimation& kept,
                                  const QString& pictureFolder) {
    Restored restored;
    restored.place = PlaybackPlace{kept.loop, kept.frameShown};
    // One path a run: the files are decoded once however long their holds.
    QStringList paths;
    paths.reserve(kept.runs.size());
    // Each run gets one path, or an empty one for an empty cell.
    for (const KeptRun& run : kept.runs) {
        QString path;
        if (run.kind == KeptRun::Kind::File) {
            path = run.source;
        } else if (run.kind == KeptRun::Kind::Picture) {
            path = QDir(pictureFolder).filePath(run.source);
        }
        // A missing file is listed in gone once, however many runs name it. Its path is then
        // cleared so the file is not read, and its frame opens empty.
        if (!path.isEmpty() && !platform.exists(path)) {
            if (!restored.gone.contains(path)) {
                restored.gone.append(path);
            }
            path.clear();
        }
        paths.append(path);
    }
    // Every picture is decoded before the state is touched. A picture that is there but cannot be
    // read returns the error with the animation unchanged.
    Result<QList<QImage>> pictures = decodePictures(platform, paths, state.pictureTarget());
    if (!pictures.ok()) {
        return pictures.error();
    }
    QList<Frame> sequence;
    sequence.reserve(kept.cellCount);
    for (qsizetype r = 0; r < kept.runs.size(); ++r) {
        const KeptRun& run = kept.runs.at(r);
        Frame frame;
        frame.picture = pictures.value().at(r);
        // A kept picture is a picture without a file again, as it was.
        frame.source =
            run.kind == KeptRun::Kind::File && !paths.at(r).isEmpty() ? run.source : QString();
        frame.cellPath = run.cellPath;
        frame.cellName = run.cellName;
        // A run of length 3 appends three copies sharing one decoded image. sameFrame will see
        // them as one hold again at the next keep.
        for (int i = 0; i < run.length; ++i) {
            sequence.append(frame);
        }
    }

    // Starting from the snapshot keeps every field the kept file does not carry. The frames are
    // padded to the full cell table size.
    AnimationData animation = state.snapshot();
    FrameList frames = sequence;
    frames.resize(kCellTableSize);
    animation.frames = std::move(frames);
    animation.cellCount = kept.cellCount;
    animation.countMark = kept.countMark;
    // The animation is marked fully loaded with all kept cells, the picker back at 0, and the
    // timer interval derived from the rate mark. One restore call then applies it all.
    animation.loadStarted = true;
    animation.loadedCount = kept.cellCount;
    animation.pickPos = 0;
    animation.frameRate = kept.frameRate;
    animation.rateMark = kept.rateMark;
    animation.timerInterval = timerIntervalForRate(kept.rateMark).value();
    state.restore(animation);
    return restored;
}

QString goneFilesMessage(const QStringList& gone) {
    QStringList lines;
    // With 13 gone files, the first 10 are listed with native separators, followed by "and 3
    // more".
    for (int i = 0; i < std::min<int>(kMostNames, int(gone.size())); ++i) {
        lines << QDir::toNativeSeparators(gone.at(i));
    }
    if (gone.size() > kMostNames) {
        //: After the first names of the missing files: how many more are missing.
        lines << Texts::tr("and %n more", nullptr, int(gone.size()) - kMostNames);
    }
    return Texts::tr("Some files cannot be found. Their frames were opened empty.") +
           QStringLiteral("\n\n") + lines.join(u'\n');
}

}  // namespace pp
