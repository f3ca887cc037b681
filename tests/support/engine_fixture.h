#pragma once
// A headless engine stepped frame by frame, from a clean slate (engine and game framework state), with a
// seeded random.
#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/headless/headless_backend.h"
#include "platform/engine/engine.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr unsigned kSeed = 12345;

    EngineFixture();
    ~EngineFixture() override;

    void Step(int frames = 1);
    // Frames until at least `seconds` of real time have passed.
    void StepSeconds(float seconds);

    platform::headless::HeadlessBackend& backend() { return *backend_; }
    platform::Engine& engine() { return *engine_; }

private:
    platform::headless::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace testing_support
