// A fake sampler installed for one test (with the shared program folder).
#pragma once

#include <memory>

#include "picker/screen_sampler.h"
#include "tests/support/fake_sampler.h"
#include "tests/support/program_folder.h"

namespace pm::test {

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
