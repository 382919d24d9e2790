// Stream buffers straight on a file descriptor that keep the system's error,
// so pmx can say why standard input or output failed.
#pragma once

#include <array>
#include <ios>
#include <streambuf>
#include <string>

namespace pm::cli {

class FdBuf : public std::streambuf {
public:
    explicit FdBuf(int fd) : fd_(fd) {}
    ~FdBuf() override { sync(); }
    FdBuf(const FdBuf&) = delete;
    FdBuf& operator=(const FdBuf&) = delete;

    int error() const { return error_; }  // errno of the first failed read or write, 0 if none

protected:
    int_type underflow() override;
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool write_all(const char* p, std::size_t n);
    bool drain();

    int fd_;
    int error_ = 0;
    // Left unset: zeroing 128 KiB per stream cost a short pmx run a fifth of its time.
    std::array<char, 1 << 16> in_;
    std::array<char, 1 << 16> out_;
    bool out_started_ = false;
};

// The system's reason for the failure of a stream whose buffer is an FdBuf,
// else a general one.
std::string StreamErrorText(const std::ios& stream, const char* general);

}  // namespace pm::cli
