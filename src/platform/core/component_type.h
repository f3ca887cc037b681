#pragma once
// The type identity that component lookups compare (GetComponent and its family, the finder, the
// pointer's hit test). Every C++ type a lookup asks for (a component class, one of its bases, an
// interface such as a pointer handler) has a number, and every concrete component class has a
// table, by those numbers, of whether a component of that class is one and where that part of it
// lies. A table learns each answer the first time a lookup asks it, by the language's own cast,
// once per pair of types for the life of the program; from then on a lookup costs an indexed load
// and a comparison, however deep the class hierarchy. Nothing to declare in a component class:
// GameObject::AddComponent hands every component its class's table. Main thread only, as every
// lookup is.
//
// The tables describe types, not the world: they need no reset between runs or tests.
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

class ComponentType {
public:
    using Id = std::uint32_t;
    // Bytes from a component's Component part to its part of the asked type; two values mean none.
    using Offset = std::int32_t;
    static constexpr Offset kUnknown = std::numeric_limits<Offset>::min();  // not asked yet
    static constexpr Offset kNone = kUnknown + 1;                           // it is no such type

    ComponentType() = default;
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    // The number of type T, the same at every call.
    template <class T>
    static Id IdOf() {
        static const Id id = NextId();
        return id;
    }
    // The table of the concrete component class C.
    template <class C>
    static ComponentType& Of() {
        static ComponentType type;
        return type;
    }

    Offset OffsetOf(Id asked) const { return asked < offsets_.size() ? offsets_[asked] : kUnknown; }
    void Learn(Id asked, Offset offset);

private:
    static Id NextId();
    std::vector<Offset> offsets_;  // by the asked type's number
};

}  // namespace platform
