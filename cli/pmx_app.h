// The pmx command line, as a function so tests can drive it without a process.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/pmx_command.h"

namespace pm::cli {

// Where the store commands look when --dir is not given: the folder that
// holds the executable, or (path empty) the reason it could not be found.
struct ProgramFolder {
    std::string path;
    std::string error;
};

// Runs pmx with its arguments (without the program name) and returns the
// exit status. Failures print one "pmx: " line on `err`. `out` is flushed
// before returning; a write error on it, or a read error on `in`, is a
// failure (the reason comes from the stream buffer when it is an FdBuf).
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        const ProgramFolder& folder);
inline int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
               const std::string& default_dir) {
    return Run(args, in, out, err, ProgramFolder{default_dir, {}});
}

// Help text of the whole program (words empty) or of a command ("templates add").
std::string HelpText(std::string_view words);

}  // namespace pm::cli
