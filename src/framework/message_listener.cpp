#include "framework/message_listener.h"

namespace game::framework {
namespace listener_detail {

std::uintptr_t ResolveMemberFunction(const void* self, const MemberFunctionRepresentation& representation) {
#if defined(__arm__) || defined(__aarch64__)
    // The ARM variant keeps the virtual flag in the adjustment's low bit and the adjustment doubled.
    const bool isVirtual = (representation.adj & 1) != 0;
    const std::ptrdiff_t adjustment = representation.adj >> 1;
    const std::uintptr_t vtableOffset = representation.ptr;
#else
    const bool isVirtual = (representation.ptr & 1) != 0;
    const std::ptrdiff_t adjustment = representation.adj;
    const std::uintptr_t vtableOffset = representation.ptr - 1;
#endif
    if (!isVirtual) return representation.ptr;
    const auto* object = static_cast<const char*>(self) + adjustment;
    const char* vtable = nullptr;
    std::memcpy(&vtable, object, sizeof vtable);
    std::uintptr_t function = 0;
    std::memcpy(&function, vtable + vtableOffset, sizeof function);
    return function;
}

}  // namespace listener_detail

bool ListenerIdentity::operator==(const ListenerIdentity& other) const {
    if (object_ != other.object_ || tracked_ != other.tracked_ || code_ != other.code_) return false;
    // A component at the address of a destroyed one is another object: compare liveness tokens too.
    return !tracked_ || !(alive_.owner_before(other.alive_) || other.alive_.owner_before(alive_));
}

}  // namespace game::framework
