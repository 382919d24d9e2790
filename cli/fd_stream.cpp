/*
 * Implements FdBuf, a streambuf that reads and writes one file descriptor through two 64 KiB
 * arrays, retries calls cut short by EINTR, and keeps the first errno in error_. Reading refills
 * in_ in underflow, and a failed read throws from there so the istream marks itself bad. Writing
 * fills out_ and drains it through write_all, while pieces at least as large as out_ go straight
 * to the descriptor. StreamErrorText turns a stored errno into message text.
 */
#include "cli/fd_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pm::cli {

namespace {

// Raised inside underflow so the istream marks itself bad rather than at end.
struct ReadFailed {};

}  // namespace

FdBuf::int_type FdBuf::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // Once an error is recorded, every later read fails at once without touching the descriptor
    // again.
    if (error_ != 0) throw ReadFailed{};
    ssize_t n;
    do {
        n = ::read(fd_, in_.data(), in_.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        error_ = errno;
        throw ReadFailed{};
    }
    // A read that returns 0 means end of file.
    if (n == 0) return traits_type::eof();
    setg(in_.data(), in_.data(), in_.data() + n);
    return traits_type::to_int_type(*gptr());
}

bool FdBuf::write_all(const char* p, std::size_t n) {
    // A stored error refuses the write at once, so error_ keeps the first errno.
    if (error_ != 0) return false;
    while (n > 0) {
        const ssize_t w = ::write(fd_, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

bool FdBuf::drain() {
    // The first call only sets up the put area and writes nothing.
    if (!out_started_) {
        out_started_ = true;
        setp(out_.data(), out_.data() + out_.size());
        return error_ == 0;
    }
    const bool ok = write_all(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(out_.data(), out_.data() + out_.size());
    return ok;
}

FdBuf::int_type FdBuf::overflow(int_type c) {
    if (!drain()) return traits_type::eof();
    // An eof argument, as in a flush, only drains; not_eof reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize FdBuf::xsputn(const char* s, std::streamsize n) {
    // Before the put area exists the room is 0, which forces drain to create it.
    const auto room = out_started_ ? epptr() - pptr() : 0;
    if (n <= room) {
        std::memcpy(pptr(), s, static_cast<std::size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    if (!drain()) return 0;
    // drain has just emptied out_: 1000 bytes are copied into it, while 65536 bytes or more are
    // written directly.
    if (n < static_cast<std::streamsize>(out_.size())) {
        std::memcpy(pptr(), s, static_cast<std::size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    return write_all(s, static_cast<std::size_t>(n)) ? n : 0;
}

int FdBuf::sync() {
    // With no output yet there is nothing to write; the result only reports whether a read or
    // write has already failed.
    if (!out_started_) return error_ == 0 ? 0 : -1;
    return drain() ? 0 : -1;
}

std::string StreamErrorText(const std::ios& stream, const char* general) {
    if (const auto* buf = dynamic_cast<const FdBuf*>(stream.rdbuf()); buf && buf->error() != 0)
        return std::strerror(buf->error());
    return general;
}

}  // namespace pm::cli
