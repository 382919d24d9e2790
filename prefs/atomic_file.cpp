#include "prefs/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "prefs/ini_file.h"

namespace pm {

namespace {

[[noreturn]] void fail(const std::filesystem::path& file) { throw WriteError("Unable to write to " + file.string()); }

bool write_all(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The new file keeps the old one's permissions; a new file gets the usual
// 0666 less the umask (mkstemp alone would make it 0600).
mode_t mode_for(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
    // Renaming over a file would "succeed" even where the file itself is
    // read-only; such a file must stay as it is.
    if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), W_OK) != 0) fail(file);

    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    std::string temp = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) fail(file);

    const bool written = write_all(fd, content) && ::fchmod(fd, mode_for(file)) == 0 && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        fail(file);
    }
    // The folder is not synced: a crash right after the rename may bring back
    // the old file, but always a whole one, and each change costs one disk
    // flush instead of two.
}

}  // namespace pm
