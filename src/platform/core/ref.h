#pragma once
// Ref<T>: a weak handle to a game object or component that reads as none once its target is
// destroyed. Use it wherever a reference can outlive its target (static instances, pooled objects
// held by routines, template handles). Copying is cheap; main thread only.
#include <memory>

namespace platform {

// Shared by an object and every Ref to it; the object resets it when it is really destroyed.
struct AliveToken {};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a none reference reads naturally as `= nullptr`
    Ref(T* target, const std::shared_ptr<AliveToken>& token) : target_(target), token_(token) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target_(other.Get()), token_(other.token()) {}  // NOLINT

    T* Get() const { return token_.expired() ? nullptr : target_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    const std::weak_ptr<AliveToken>& token() const { return token_; }

private:
    T* target_ = nullptr;
    std::weak_ptr<AliveToken> token_;
};

}  // namespace platform
