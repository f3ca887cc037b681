#include "platform/core/component_type.h"

#include <atomic>

#include "platform/core/assert.h"

namespace platform {

ComponentType::Id ComponentType::NextId() {
    // Numbers are given out at a type's first lookup; atomic, so that a stray lookup off the main
    // thread cannot hand two types one number.
    static std::atomic<Id> next{0};
    return next++;
}

void ComponentType::Learn(Id asked, Offset offset) {
    LE_ASSERT_MAIN_THREAD();
    if (asked >= offsets_.size()) offsets_.resize(asked + 1, kUnknown);
    offsets_[asked] = offset;
}

}  // namespace platform
