#include "framework/message_listener.h"

namespace game::framework {

bool ListenerIdentity::operator==(const ListenerIdentity& other) const {
    if (target_ != other.target_ || tracked_ != other.tracked_) return false;
    // A component at the address of a destroyed one is another object: compare liveness tokens too.
    if (tracked_ && (alive_.owner_before(other.alive_) || other.alive_.owner_before(alive_))) return false;
    return sameOperation_ && sameOperation_(operation_, other.operation_);
}

}  // namespace game::framework
