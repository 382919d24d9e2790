/*
 * ProgramDir gives the folder set by SetProgramDir when there is one, else the executable's
 * folder, read once and kept.
 */
#include "main/app_paths.h"

#include <QCoreApplication>
#include <QFile>

#include <optional>

namespace pm::gui {
namespace {

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

}  // namespace

std::filesystem::path ProgramDir() {
    if (Override()) return *Override();
    // Computed on the first call without an override, in the local 8-bit file name encoding.
    static const std::filesystem::path dir =
        std::filesystem::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    return dir;
}

void SetProgramDir(const std::filesystem::path& dir) { Override() = dir; }

}  // namespace pm::gui
