/*
 * Reads a whole file into memory after checking its type twice, first by path and then on the
 * opened descriptor, so that only a regular file or, where the rules allow it, a FIFO is ever
 * read. Every refusal or error comes back as a FileContent status, with errno where there is one.
 * ReadProblem turns that result into a message.
 */
#include "io/program_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace pm {

namespace {

// Gives EISDIR for a folder so that ReadProblem names it, and 0 for anything else, which
// ReadProblem turns into "not a regular file".
FileContent not_regular(const struct stat& st) {
    FileContent out;
    out.status = FileContent::Status::NotRegular;
    out.error = S_ISDIR(st.st_mode) ? EISDIR : 0;
    return out;
}

FileContent failed(int error) {
    FileContent out;
    // ENOENT or ENOTDIR means the file, or a folder on its path, is absent, so the result is
    // Missing; any other errno is Failed.
    out.status = error == ENOENT || error == ENOTDIR ? FileContent::Status::Missing : FileContent::Status::Failed;
    out.error = error;
    return out;
}

}  // namespace

FileContent ReadProgramFile(const std::filesystem::path& file, ReadRules rules) {
    const auto allowed = [&](const struct stat& st) {
        return S_ISREG(st.st_mode) || (rules.fifo && S_ISFIFO(st.st_mode));
    };
    const auto too_large = [&](const struct stat& st) {
        // Only a regular file's size is known beforehand; a FIFO's size is checked while it is
        // being read.
        return S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > rules.max_bytes;
    };
    struct stat st {};
    // Opening some devices has effects of its own, so only a regular file (or
    // a FIFO where allowed) is opened.
    if (::stat(file.c_str(), &st) != 0) return failed(errno);
    if (!allowed(st)) return not_regular(st);
    if (too_large(st)) return FileContent{FileContent::Status::TooLarge, 0, {}};
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return failed(errno);
    const auto fail = [fd](FileContent out) {
        ::close(fd);
        return out;
    };
    // The path may have been replaced after stat, so type and size are checked again on the
    // descriptor actually opened.
    if (::fstat(fd, &st) != 0) return fail(failed(errno));
    if (!allowed(st)) return fail(not_regular(st));
    if (too_large(st)) return fail(FileContent{FileContent::Status::TooLarge, 0, {}});
    if (S_ISFIFO(st.st_mode)) {
        // Blocking reads from here: a FIFO without a writer reads as empty.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return fail(failed(errno));
    }
    FileContent out;
    if (st.st_size > 0) out.content.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(failed(errno));
        }
        // Checked before appending, so the content never exceeds max_bytes: with a limit of 100
        // and 80 bytes held, a read of 30 gives TooLarge. This also catches a regular file that
        // grew after fstat.
        if (out.content.size() + static_cast<std::size_t>(n) > rules.max_bytes)
            return fail(FileContent{FileContent::Status::TooLarge, 0, {}});
        out.content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    out.status = FileContent::Status::Read;
    return out;
}

std::string ReadProblem(const FileContent& read, ReadRules rules) {
    if (read.status == FileContent::Status::TooLarge)
        return "larger than " + std::to_string(rules.max_bytes >> 20) + " MiB";
    if (read.status == FileContent::Status::NotRegular && read.error == 0) return "not a regular file";
    return std::strerror(read.error);
}

}  // namespace pm
