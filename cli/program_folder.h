// The folder of the running executable, from its real path, so pmx finds the
// stores beside it whatever the current folder and however it was started.
#pragma once

#include "cli/pmx_app.h"

namespace pm::cli {

// The folder of the file a link such as /proc/self/exe points to, with the
// links resolved; on failure the path is empty and the error says why.
ProgramFolder FolderOfExecutableLink(const std::string& link);

// The running executable's folder (the platform's way to ask).
ProgramFolder ExecutableFolder();

}  // namespace pm::cli
