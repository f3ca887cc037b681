#pragma once
// Listeners of the message bus. A listener names an object and one of its operations (or an
// operation alone, for a free function); two listeners are equal when they name the same object
// and the same operation, however often they are built. Subscribers rely on that: they build one
// listener to subscribe and a fresh, equal one to unsubscribe:
//
//     MessageSystem::StartListening(MessageKey::Popup::ShowLosePopup, Listener::Of(this, &LosePopup::Show));
//     MessageSystem::StopListening(MessageKey::Popup::ShowLosePopup, Listener::Of(this, &LosePopup::Show));
//
// An override is one operation however it is named: a popup may subscribe `&LosePopup::Show` and
// unsubscribe `&PopupBase::Show`, and a virtual operation named through a base class still runs the
// object's own override. Build listeners of an object from OnCreate on, never in its constructor or
// destructor, where its overrides are not yet (or no longer) in place; and name an operation that
// overrides one of a second base class through a single class, since the two routes run different
// code (the second goes through an adjusting stub). A listener
// bound to a component is never called once that component has been destroyed (its subscriber
// should have unsubscribed when disabled; this keeps a forgotten one from touching freed memory).
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "framework/message_event.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game::framework {

namespace listener_detail {
// A pointer to member function as the Itanium C++ ABI lays it out (GCC and Clang on every platform
// the game builds for): a function address, or for a virtual function its offset in the vtable,
// and the adjustment that turns the object's address into the `this` it is called with.
struct MemberFunctionRepresentation {
    std::uintptr_t ptr;
    std::ptrdiff_t adj;
};

// The address of the function that calling `representation` on `self` runs: for a virtual function,
// the object's final override, read from its vtable.
std::uintptr_t ResolveMemberFunction(const void* self, const MemberFunctionRepresentation& representation);

template <class U, class Operation>
std::uintptr_t ResolveMemberFunction(const U* self, Operation U::*operation) {
    static_assert(sizeof(operation) == sizeof(MemberFunctionRepresentation),
                  "listener identity reads member function pointers as the Itanium C++ ABI lays them out");
    MemberFunctionRepresentation representation;
    std::memcpy(&representation, &operation, sizeof representation);
    return ResolveMemberFunction(self, representation);
}
}  // namespace listener_detail

// Who a listener is: its object (none for a free function) and the code its operation runs there.
// The operation is resolved the way a call through it resolves, so that an override named through
// its own class and through a base (`&LosePopup::Show`, `&PopupBase::Show`) is one operation, while a
// function that merely hides a base's one of the same name is another.
class ListenerIdentity {
public:
    template <class U, class Operation>
    static ListenerIdentity OfMember(const void* object, std::weak_ptr<platform::AliveToken> alive,
                                     bool tracked, const U* self, Operation U::*operation) {
        ListenerIdentity id;
        id.object_ = object;
        id.alive_ = std::move(alive);
        id.tracked_ = tracked;
        id.code_ = listener_detail::ResolveMemberFunction(self, operation);
        return id;
    }
    template <class Function>
    static ListenerIdentity OfFunction(Function* function) {
        ListenerIdentity id;
        id.code_ = reinterpret_cast<std::uintptr_t>(function);
        return id;
    }

    bool operator==(const ListenerIdentity& other) const;
    // False once a component target has been destroyed; always true for other targets.
    bool IsAlive() const { return !tracked_ || !alive_.expired(); }

private:
    const void* object_ = nullptr;
    std::weak_ptr<platform::AliveToken> alive_;  // the component's liveness, when `tracked_`
    bool tracked_ = false;
    std::uintptr_t code_ = 0;  // the function that a call runs
};

// A listener taking the arguments Args (value types: the bus passes each argument read-only).
template <class... Args>
class MessageListener {
public:
    // Calls the operation unless its component has been destroyed.
    void Invoke(const Args&... args) const {
        if (identity_.IsAlive()) call_(args...);
    }
    bool operator==(const MessageListener& other) const { return identity_ == other.identity_; }

private:
    friend struct Listener;
    MessageListener(ListenerIdentity identity, std::function<void(const Args&...)> call)
        : identity_(std::move(identity)), call_(std::move(call)) {}

    ListenerIdentity identity_;
    std::function<void(const Args&...)> call_;
};

// Builds listeners; the argument types follow the operation's parameters.
struct Listener {
    template <class T, class U, class... P>
    requires std::is_base_of_v<U, T>
    static MessageListener<std::decay_t<P>...> Of(T* target, void (U::*operation)(P...)) {
        return {IdentityOf(target, operation), [target, operation](const std::decay_t<P>&... args) {
                    (static_cast<U*>(target)->*operation)(args...);
                }};
    }
    template <class T, class U, class... P>
    requires std::is_base_of_v<U, T>
    static MessageListener<std::decay_t<P>...> Of(const T* target, void (U::*operation)(P...) const) {
        return {IdentityOf(target, operation), [target, operation](const std::decay_t<P>&... args) {
                    (static_cast<const U*>(target)->*operation)(args...);
                }};
    }
    template <class... P>
    static MessageListener<std::decay_t<P>...> Of(void (*function)(P...)) {
        return {ListenerIdentity::OfFunction(function),
                [function](const std::decay_t<P>&... args) { function(args...); }};
    }

private:
    template <class T, class U, class Operation>
    static ListenerIdentity IdentityOf(const T* target, Operation U::*operation) {
        // The same object seen through different bases is still the same object.
        const void* object = target;
        if constexpr (std::is_polymorphic_v<T>) object = dynamic_cast<const void*>(target);
        const U* self = static_cast<const U*>(target);
        if constexpr (std::is_base_of_v<platform::Component, T>)
            return ListenerIdentity::OfMember(object, target->ref().token(), true, self, operation);
        else
            return ListenerIdentity::OfMember(object, {}, false, self, operation);
    }
};

}  // namespace game::framework
