#include "io/program_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pm {

namespace {

FileContent not_regular(const struct stat& st) {
    FileContent out;
    out.status = FileContent::Status::NotRegular;
    out.error = S_ISDIR(st.st_mode) ? EISDIR : 0;
    return out;
}

FileContent failed(int error) {
    FileContent out;
    out.status = error == ENOENT || error == ENOTDIR ? FileContent::Status::Missing : FileContent::Status::Failed;
    out.error = error;
    return out;
}

}  // namespace

FileContent ReadProgramFile(const std::filesystem::path& file) {
    struct stat st {};
    // Opening some devices has effects of its own, so only a regular file is opened.
    if (::stat(file.c_str(), &st) != 0) return failed(errno);
    if (!S_ISREG(st.st_mode)) return not_regular(st);
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return failed(errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = errno;
        ::close(fd);
        return S_ISREG(st.st_mode) ? failed(error) : not_regular(st);
    }
    FileContent out;
    if (st.st_size > 0) out.content.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return failed(error);
        }
        out.content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    out.status = FileContent::Status::Read;
    return out;
}

std::string ReadProblem(const FileContent& read) {
    if (read.status == FileContent::Status::NotRegular && read.error == 0) return "not a regular file";
    return std::strerror(read.error);
}

}  // namespace pm
