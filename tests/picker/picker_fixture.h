// A throw-away program folder and a fake sampler installed for one test.
#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "gui/app_paths.h"
#include "picker/screen_sampler.h"

namespace pm::test {

class PickerFolder {
public:
    PickerFolder() {
        dir_ = std::filesystem::path(tmp_.path().toStdString());
        std::filesystem::create_directory(dir_ / "database");
        Write("database/templates.pmr", "");
        Write("database/colors.pmr", "");
        pm::gui::SetProgramDir(dir_);
    }
    void Write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories((dir_ / relative).parent_path());
        std::ofstream out(dir_ / relative, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    QTemporaryDir tmp_;
    std::filesystem::path dir_;
};

// Installs a TFakeSampler as the process-wide sampler; the platform's choice
// comes back afterwards.
class FakeSamplerScope {
public:
    FakeSamplerScope() {
        auto s = std::make_unique<pm::gui::TFakeSampler>();
        fake = s.get();
        pm::gui::SetSampler(std::move(s));
    }
    ~FakeSamplerScope() { pm::gui::SetSampler(nullptr); }
    pm::gui::TFakeSampler* fake = nullptr;
};

}  // namespace pm::test
