// Whole-file reads and writes for the tests, byte for byte.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pm::test {

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void spit(const std::filesystem::path& p, const std::string& content) {
    std::ofstream out(p, std::ios::binary);
    out << content;
}

// Runs `write` as on a disk that fills up: no file may grow beyond `bytes`.
// Returns whether it threw an E.
template <typename E, typename Fn>
bool ThrowsWhenFilesStopAt(std::size_t bytes, Fn write) {
    rlimit saved{};
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0) return false;
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = bytes;
    bool threw = false;
    if (setrlimit(RLIMIT_FSIZE, &small) == 0) {
        try {
            write();
        } catch (const E&) {
            threw = true;
        }
        setrlimit(RLIMIT_FSIZE, &saved);
    }
    std::signal(SIGXFSZ, old_handler);
    return threw;
}

}  // namespace pm::test
