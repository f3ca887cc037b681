#include "platform/core/engine_reset.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/assert.h"

namespace platform {
namespace {

constexpr std::size_t kStageCount = static_cast<std::size_t>(ResetStage::ClearState) + 1;

std::array<std::vector<ResetFunction>, kStageCount>& Stages() {
    static std::array<std::vector<ResetFunction>, kStageCount> stages;
    return stages;
}

}  // namespace

void RegisterReset(ResetStage stage, ResetFunction reset) {
    auto& resets = Stages()[static_cast<std::size_t>(stage)];
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void ResetEngine() {
    LE_ASSERT_MAIN_THREAD();
    for (const auto& resets : Stages())
        for (ResetFunction reset : resets) reset();
}

}  // namespace platform
