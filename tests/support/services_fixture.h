#pragma once
// The headless engine with a fresh data folder of its own (removed afterwards), for tests of
// the services that keep files there.
#include <filesystem>

#include "support/engine_fixture.h"

namespace testing_support {

class ServicesFixture : public EngineFixture {
protected:
    ServicesFixture();
    ~ServicesFixture() override;

    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Steps frames until `done` holds or `seconds` of real (wall-clock) time have passed; true
    // when it holds. For notices that come from other threads.
    bool StepUntil(const std::function<bool()>& done, double seconds = 5.0);

private:
    std::filesystem::path dataDir_;
};

}  // namespace testing_support
