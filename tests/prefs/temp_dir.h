// A fresh folder per test, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace pm::test {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        // Two random_device draws make up the folder name, so tests running at once are unlikely
        // to share a folder.
        path_ = std::filesystem::temp_directory_path() / ("pm_prefs_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // Not copyable, so only one object removes the folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes `content` byte for byte to a file below the folder.
    void Write(const std::filesystem::path& relative, std::string_view content) const {
        const auto file = path_ / relative;
        // Missing parent folders are made first, so paths like langs/x.mwl work.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }

    std::string Read(const std::filesystem::path& relative) const {
        // A missing file reads as an empty string.
        std::ifstream in(path_ / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

}  // namespace pm::test
