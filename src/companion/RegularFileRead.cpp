/*
 * Reads a regular file into memory under a byte limit and returns either the bytes or a reason.
 * read() inspects the name, opens it, inspects the open descriptor, then reads until the end of
 * the file or the limit. The reported size serves only for an early refusal and the first buffer;
 * the bytes counted while reading decide the result.
 */
#include "companion/RegularFileRead.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace regularfile {

namespace {

// Closes the descriptor on whichever path read() returns. Copying is deleted because two owners
// would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

Read failed(const QString& why) {
    return {std::nullopt, why};
}

Read failedWithErrno(const char* what) {
    return failed(QString::fromLatin1(what) + QStringLiteral(": ") +
                  QString::fromLocal8Bit(std::strerror(errno)));
}

bool isRegular(const struct stat& info) {
    return S_ISREG(info.st_mode);
}

} // namespace

Read read(const QString& path, qint64 limit, Beyond beyond) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // Checked before opening, so that no device or pipe is ever opened; checked again on the
    // open file, in case the name was swapped in between.
    if (name.isEmpty() || ::stat(name.constData(), &info) != 0)
        return failedWithErrno("cannot inspect");
    if (!isRegular(info))
        return failed(QStringLiteral("not a regular file"));
    // O_NONBLOCK keeps the open from waiting if a pipe has replaced the file since the first
    // check.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return failedWithErrno("cannot open");
    if (::fstat(file.get(), &info) != 0)
        return failedWithErrno("cannot inspect");
    if (!isRegular(info))
        return failed(QStringLiteral("not a regular file"));
    if (beyond == Beyond::Refuse && info.st_size > limit)
        return failed(QStringLiteral("larger than %1 bytes").arg(limit));

    // One byte past the limit tells a file that grew since it was inspected.
    const qint64 wanted = beyond == Beyond::Refuse ? limit + 1 : limit;
    QByteArray bytes;
    // With Refuse, a limit of 100 and a size of 40, wanted is 101 and the buffer starts at 40
    // bytes. A reported size of 0 starts it empty and leaves the growth to the loop.
    bytes.resize(qsizetype(std::min<qint64>(wanted, std::max<qint64>(info.st_size, 0))));
    qint64 got = 0;
    while (got < wanted) {
        // A full buffer must grow before the next read, since a zero-length request would return 0
        // and look like the end of the file.
        if (got == bytes.size())
            bytes.resize(qsizetype(std::min<qint64>(wanted, got + 64 * 1024)));
        const ssize_t n = ::read(file.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failedWithErrno("cannot read");
        if (n == 0)
            break;
        got += n;
    }
    if (beyond == Beyond::Refuse && got > limit)
        return failed(QStringLiteral("larger than %1 bytes").arg(limit));
    // Drops the tail of the buffer that no read filled.
    bytes.truncate(qsizetype(got));
    return {std::move(bytes), QString()};
}

} // namespace regularfile
