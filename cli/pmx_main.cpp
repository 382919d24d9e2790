#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/pmx_app.h"

namespace {

// The folder of the running executable, so stores are found beside it
// whatever the current directory is.
std::string exe_dir(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return pm::cli::Run(args, std::cin, std::cout, std::cerr, exe_dir(argv[0]));
}
