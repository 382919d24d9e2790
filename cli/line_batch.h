// --batch: one input text per line of standard input, one output line each,
// written in large blocks; status 1 at the end when any line failed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cli/pmx_command.h"

namespace pm::cli {

// Appends the output of one line (without its line break) to `out` and
// returns true, or sets `reason` and returns false; the line comes without
// its "\r\n" or "\n".
using LineHandler = std::function<bool(std::string_view line, std::string& out, std::string& reason)>;

// Runs `handle` on every line of call.in. A failed line prints
// "error: REASON" (with --json {"error": REASON}) in its place, and the run
// ends with "N of M lines were not colours" and status 1.
int RunLineBatch(Call& call, const LineHandler& handle);

}  // namespace pm::cli
