#include <iostream>
#include <string>
#include <vector>

#include "cli/fd_stream.h"
#include "cli/pmx_app.h"
#include "cli/program_folder.h"

int main(int argc, char** argv) {
    // Our own buffers on the descriptors keep the system's reason for a
    // failed read or write.
    pm::cli::FdBuf in_buf(0), out_buf(1);
    std::istream in(&in_buf);
    std::ostream out(&out_buf);
    std::vector<std::string> args(argv + 1, argv + argc);
    return pm::cli::Run(args, in, out, std::cerr, pm::cli::ExecutableFolder());
}
