// A throw-away program folder with an empty database for the custom colour
// and database tools tests.
#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gui/app_paths.h"
#include "prefs/ini_file.h"

namespace pm::test {

// Points the program at a temporary folder whose database holds two empty store files, so every
// test starts from empty stores. indexes.ini is not created, so a test can tell whether anything
// wrote a counter.
class ProgramFolder {
public:
    ProgramFolder() {
        // tmp_ is built before the constructor body runs, so its path is already valid here.
        dir_ = std::filesystem::path(tmp_.path().toStdString());
        std::filesystem::create_directory(dir_ / "database");
        Write("database/templates.pmr", "");
        Write("database/colors.pmr", "");
        // The program is pointed at the folder only after both store files exist.
        pm::gui::SetProgramDir(dir_);
    }

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path colours() const { return dir_ / "database" / "colors.pmr"; }
    std::filesystem::path templates() const { return dir_ / "database" / "templates.pmr"; }
    std::filesystem::path indexes() const { return dir_ / "indexes.ini"; }

    void Write(const std::string& relative, const std::string& bytes) const {
        // binary and trunc make Write replace the whole file and keep bytes such as \r\n as they
        // are.
        std::ofstream out(dir_ / relative, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string Read(const std::filesystem::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A counter of indexes.ini; -1 when the key is missing.
    std::int64_t Counter(const char* section, const char* key) const {
        // The -1 default separates a missing key from a counter that is zero.
        return pm::ini::ReadInteger(indexes(), section, key, -1);
    }
    void SetCounter(const char* section, const char* key, std::int64_t value) const {
        pm::ini::WriteInteger(indexes(), section, key, value);
    }

private:
    QTemporaryDir tmp_;
    std::filesystem::path dir_;
};

}  // namespace pm::test
