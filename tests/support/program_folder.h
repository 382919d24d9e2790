// A throw-away program folder with empty stores, made the program folder of
// the windows for one test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "gui/app_paths.h"
#include "io/ini_file.h"
#include "tests/support/temp_dir.h"

namespace pm::test {

class ProgramFolder {
public:
    ProgramFolder() {
        Write("database/templates.pmr", "");
        Write("database/colors.pmr", "");
        pm::gui::SetProgramDir(dir());
    }

    const std::filesystem::path& dir() const { return tmp_.path(); }
    std::filesystem::path colours() const { return dir() / "database" / "colors.pmr"; }
    std::filesystem::path templates() const { return dir() / "database" / "templates.pmr"; }
    std::filesystem::path indexes() const { return dir() / "indexes.ini"; }

    void Write(const std::filesystem::path& relative, std::string_view bytes) const { tmp_.Write(relative, bytes); }
    std::string Read(const std::filesystem::path& file) const { return tmp_.Read(file); }

    // A counter of indexes.ini; -1 when the key is missing.
    std::int64_t Counter(const char* section, const char* key) const {
        return pm::ini::ReadInteger(indexes(), section, key, -1);
    }
    void SetCounter(const char* section, const char* key, std::int64_t value) const {
        pm::ini::WriteStrings(indexes(), {{section, key, std::to_string(value)}});
    }

private:
    TempDir tmp_;
};

}  // namespace pm::test
