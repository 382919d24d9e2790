// The pmx command line, as a function so tests can drive it without a process.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pm::cli {

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;  // the command ran and something was bad
inline constexpr int kUsage = 2;   // bad arguments

struct Context {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    std::string dir;  // program folder for the store commands (--dir)
};

// Runs pmx with its arguments (without the program name). `default_dir` is
// the folder that holds the pmx executable.
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        const std::string& default_dir);

}  // namespace pm::cli
