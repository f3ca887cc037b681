#include "framework/message_system.h"

#include "platform/core/engine_reset.h"

namespace game::framework {

// Made on first use, so that a trigger from another file's static initialisation finds them.
MessageSystem::Table& MessageSystem::TableFor(std::size_t arity) {
    static Table _eventDictionary;
    static Table _eventOneParamDictionary;
    static Table _eventTwoParamDictionary;
    static Table _eventThreeParamDictionary;
    switch (arity) {
        case 0:
            return _eventDictionary;
        case 1:
            return _eventOneParamDictionary;
        case 2:
            return _eventTwoParamDictionary;
        default:
            return _eventThreeParamDictionary;
    }
}

void MessageSystem::Reset() {
    for (std::size_t arity = 0; arity <= kMaxArguments; ++arity) TableFor(arity).clear();
}

const platform::ResetRegistration kReset{platform::ResetStage::ClearState, &MessageSystem::Reset};

}  // namespace game::framework
