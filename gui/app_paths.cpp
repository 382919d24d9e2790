/*
 * Folders are worked out at most once, lazily, from the executable's folder and the process
 * environment, but a value stored through SetAppFolders or SetProgramDir wins on every later call,
 * even after that first decision. Every store and settings path is derived from AppFolders; the
 * ForWriting variants call PrepareForWrite on the current folders before returning the same path
 * as their plain counterparts.
 */
#include "gui/app_paths.h"

#include <QCoreApplication>
#include <QFile>

#include <optional>
#include <utility>

namespace pm::gui {
namespace {

std::optional<pm::Folders>& Override() {
    static std::optional<pm::Folders> folders;
    return folders;
}

}  // namespace

const pm::Folders& AppFolders() {
    if (Override()) return *Override();
    static const pm::Folders decided = pm::DecideFolders(
        std::filesystem::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()),
        pm::ProcessEnvironment());
    return decided;
}

void SetAppFolders(const pm::Folders& folders) { Override() = folders; }

std::filesystem::path ProgramDir() { return AppFolders().program; }

void SetProgramDir(const std::filesystem::path& dir) { SetAppFolders(pm::PortableFolders(dir)); }

pm::store::Location Stores(std::function<std::tm()> now) { return pm::StoreLocation(AppFolders(), std::move(now)); }

pm::store::Location StoresForWriting(std::function<std::tm()> now) {
    pm::PrepareForWrite(AppFolders());
    return Stores(std::move(now));
}

std::filesystem::path SettingsFile() { return AppFolders().Settings(); }

std::filesystem::path SettingsFileForWriting() {
    pm::PrepareForWrite(AppFolders());
    return SettingsFile();
}

}  // namespace pm::gui
