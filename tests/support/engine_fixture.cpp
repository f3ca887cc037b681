#include "support/engine_fixture.h"

#include <cmath>

#include "platform/core/engine_reset.h"
#include "platform/core/random.h"

namespace testing_support {

EngineFixture::EngineFixture() {
    platform::ResetEngine();
    platform::Random::Seed(kSeed);
    auto backend = std::make_unique<platform::headless::HeadlessBackend>();
    // Kept as a plain pointer because the engine takes ownership below.
    backend_ = backend.get();
    engine_ = std::make_unique<platform::Engine>(std::move(backend));
}

EngineFixture::~EngineFixture() { platform::ResetEngine(); }

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame();
}

void EngineFixture::StepSeconds(float seconds) {
    // The small deduction stops rounding errors from adding a frame: a quotient of 30.0001 gives
    // 30, not 31.
    Step(static_cast<int>(std::ceil(seconds / platform::headless::HeadlessBackend::kFrameSeconds - 1e-3f)));
}

}  // namespace testing_support
