// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/atomicfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>

#include <filesystem>
#include <system_error>
#endif

namespace pp {

#ifdef Q_OS_UNIX

namespace {

int writeAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        data += n;
        size -= n;
    }
    return 0;
}

// The temporary file beside a target; removed unless committed.
class Replacement {
public:
    // A link is followed, so the file it points to is replaced and the link stays.
    explicit Replacement(const QString& target) {
        const QFileInfo info(target);
        target_ = QFile::encodeName(info.isSymLink() ? info.symLinkTarget() : target);
    }
    ~Replacement() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!temporary_.isEmpty()) {
            ::unlink(temporary_.constData());
        }
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // Makes the temporary file with the permissions the target has (or new files get).
    int open(mode_t newFileMode = 0666) {
        struct stat existing {};
        const bool replacing = ::stat(target_.constData(), &existing) == 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = target_ + '.' +
                                    QByteArray::number(QRandomGenerator::global()->generate(), 36)
                                        .rightJustified(7, '0');
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                  replacing ? 0600 : newFileMode);
            if (fd >= 0) {
                fd_ = fd;
                temporary_ = name;
                if (replacing && ::fchmod(fd_, existing.st_mode & 07777) != 0) {
                    return errno;
                }
                return 0;
            }
            if (errno != EEXIST) {
                return errno;
            }
        }
        return EEXIST;
    }
    int fd() const { return fd_; }
    // Closes and renames over the target; with `flush`, once the content is on the disk.
    int commit(bool flush) {
        if (flush && ::fsync(fd_) != 0 && errno != EINVAL) {
            return errno;
        }
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR) {
            return errno;
        }
        if (::rename(temporary_.constData(), target_.constData()) != 0) {
            return errno;
        }
        temporary_.clear();
        return 0;
    }

private:
    QByteArray target_;
    QByteArray temporary_;
    int fd_ = -1;
};

}  // namespace

int writeFileAtomically(const QString& path, const QByteArray& bytes) {
    Replacement file(path);
    if (const int e = file.open()) {
        return e;
    }
    if (const int e = writeAll(file.fd(), bytes.constData(), bytes.size())) {
        return e;
    }
    // A list replaces the user's earlier one: it must not be renamed into place before its
    // content is on the disk.
    return file.commit(true);
}

int copyFileAtomically(const QString& source, const QString& target) {
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return errno;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closeIn{in};
    struct stat from {};
    if (::fstat(in, &from) != 0) {
        return errno;
    }
    Replacement file(target);
    if (const int e = file.open(from.st_mode & 0777)) {
        return e;
    }
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), static_cast<size_t>(buffer.size()));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            break;
        }
        if (const int e = writeAll(file.fd(), buffer.constData(), n)) {
            return e;
        }
    }
    // Copies go into a new package, hundreds at a time: flushing each would make a conversion
    // many times slower than copying the files by hand, for pictures whose originals remain.
    return file.commit(false);
}

#else

// Elsewhere the toolkit's atomic save and the standard library's copy do the work; their
// failures come back as the nearest error number.
namespace {

int errorNumber(QFileDevice::FileError error) {
    switch (error) {
        case QFileDevice::ResourceError:
            return ENOSPC;
        case QFileDevice::PermissionsError:
        case QFileDevice::OpenError:
            return EACCES;
        default:
            return EIO;
    }
}

}  // namespace

int writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // The explicit flush: a buffered write that meets a full disk fails only there.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        const int e = errorNumber(file.error());
        file.cancelWriting();
        return e;
    }
    return 0;
}

int copyFileAtomically(const QString& source, const QString& target) {
    const std::filesystem::path to = target.toStdWString();
    std::filesystem::path temporary = to;
    temporary += L".parapara-copy";
    std::error_code ec;
    std::filesystem::copy_file(source.toStdWString(), temporary,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) {
        std::filesystem::rename(temporary, to, ec);
    }
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return ec.default_error_condition().value();
    }
    return 0;
}

#endif

}  // namespace pp
