/*
 * Finds the folder of the running executable by asking each platform for the executable's path,
 * then resolving links with folder_of. Every branch returns a ProgramFolder whose first part is
 * the folder and whose second is an error text. On failure the folder is empty and the text starts
 * with the path or link that could not be read.
 */
#include "cli/program_folder.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#if defined(__APPLE__)
#include <mach-o/dyld.h>
#elif defined(__FreeBSD__)
#include <sys/sysctl.h>
#include <sys/types.h>
#endif

namespace pm::cli {

namespace fs = std::filesystem;

namespace {

ProgramFolder folder_of(const fs::path& exe, const std::string& what) {
    std::error_code ec;
    // canonical resolves every link and relative part, so a symlinked or relatively started
    // executable still yields its real folder; it fails if the file no longer exists.
    const fs::path real = fs::canonical(exe, ec);
    if (ec) return {{}, what + ": " + ec.message()};
    return {real.parent_path().string(), {}};
}

}  // namespace

ProgramFolder FolderOfExecutableLink(const std::string& link) {
    std::error_code ec;
    const fs::path target = fs::read_symlink(link, ec);
    if (ec) return {{}, link + ": " + ec.message()};
    return folder_of(target, link);
}

ProgramFolder ExecutableFolder() {
#if defined(__linux__)
    return FolderOfExecutableLink("/proc/self/exe");
#elif defined(__APPLE__)
    std::uint32_t size = 0;
    // Called with a null buffer, this only reports the size needed; the second call fills the
    // buffer.
    _NSGetExecutablePath(nullptr, &size);
    std::string path(size, '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0) return {{}, "the executable's path is unknown"};
    // Cuts the string at the first null, so the path text carries no trailing zeros.
    path.resize(std::char_traits<char>::length(path.c_str()));
    return folder_of(path, path);
#elif defined(__FreeBSD__)
    // KERN_PROC_PATHNAME with -1 asks for the path of the calling process.
    int mib[4] = {CTL_KERN, KERN_PROC, KERN_PROC_PATHNAME, -1};
    char path[PATH_MAX];
    std::size_t size = sizeof path;
    if (sysctl(mib, 4, path, &size, nullptr, 0) != 0) return {{}, "the executable's path is unknown"};
    return folder_of(path, path);
#else
    return {{}, "this system does not tell the executable's path"};
#endif
}

}  // namespace pm::cli
