#pragma once
// Listeners of the message bus. A listener names an object and one of its operations (or an
// operation alone, for a free function); two listeners are equal when they name the same object
// and the same operation, however often they are built. Subscribers rely on that: they build one
// listener to subscribe and a fresh, equal one to unsubscribe:
//
//     MessageSystem::StartListening(MessageKey::Popup::ShowLosePopup, Listener::Of(this, &LosePopup::Show));
//     MessageSystem::StopListening(MessageKey::Popup::ShowLosePopup, Listener::Of(this, &LosePopup::Show));
//
// A virtual operation named through a base class still runs the object's own override. A listener
// bound to a component is never called once that component has been destroyed (its subscriber
// should have unsubscribed when disabled; this keeps a forgotten one from touching freed memory).
// Main thread only.
#include <any>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/component.h"
#include "platform/ref.h"

namespace game::framework {

// The callback argument some events carry ("GameUI.ShowWarningPanel").
using Callback = std::function<void()>;

// Who a listener is: its object (none for a free function) and its operation.
class ListenerIdentity {
public:
    template <class Operation>
    static ListenerIdentity Make(const void* target, std::weak_ptr<platform::AliveToken> alive, bool tracked,
                                 Operation operation) {
        ListenerIdentity id;
        id.target_ = target;
        id.alive_ = std::move(alive);
        id.tracked_ = tracked;
        id.operation_ = operation;
        id.sameOperation_ = [](const std::any& a, const std::any& b) {
            const auto* x = std::any_cast<Operation>(&a);
            const auto* y = std::any_cast<Operation>(&b);
            return x && y && *x == *y;
        };
        return id;
    }

    bool operator==(const ListenerIdentity& other) const;
    // False once a component target has been destroyed; always true for other targets.
    bool IsAlive() const { return !tracked_ || !alive_.expired(); }

private:
    const void* target_ = nullptr;
    std::weak_ptr<platform::AliveToken> alive_;  // the component's liveness, when `tracked_`
    bool tracked_ = false;
    std::any operation_;
    bool (*sameOperation_)(const std::any&, const std::any&) = nullptr;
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
        return {ListenerIdentity::Make(nullptr, {}, false, function),
                [function](const std::decay_t<P>&... args) { function(args...); }};
    }

private:
    template <class T, class Operation>
    static ListenerIdentity IdentityOf(const T* target, Operation operation) {
        // The same object seen through different bases is still the same object.
        const void* object = target;
        if constexpr (std::is_polymorphic_v<T>) object = dynamic_cast<const void*>(target);
        if constexpr (std::is_base_of_v<platform::Component, T>)
            return ListenerIdentity::Make(object, target->ref().token(), true, operation);
        else
            return ListenerIdentity::Make(object, {}, false, operation);
    }
};

}  // namespace game::framework
