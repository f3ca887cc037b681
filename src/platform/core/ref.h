#pragma once
// Ref<T>: a weak handle to a game object or component that reads as none once its target is
// destroyed. Use it wherever a reference can outlive its target (static instances, pooled objects
// held by routines, template handles). Copying is cheap; main thread only.
//
// Editor references (the fields a scene description or a template's recipe wires between the parts
// it builds) are raw pointers or Ref<>s by one rule: who can destroy the target before the holder.
// - A raw pointer when the target lies in the holder's own hierarchy (its own object, a parent, a
//   child, anything under the same root object), built with it and never destroyed on its own. An
//   object goes with its whole hierarchy, and every hook of every component in it, the OnDisable and
//   OnDestroy of the teardown included, runs while all of that hierarchy still exists; a pool that
//   moves the object moves the target with it. Such a pointer cannot dangle, and reading it costs
//   nothing: the play field reads its creatures' parts every frame.
// - A Ref<> for every other target: another root object of the same scene (a scene's roots go one
//   after another, so one root's hooks may run when another is gone), another scene (the first
//   scene's camera and managers), a pooled object, a published instance, anything destroyed or moved
//   to another parent on its own (the coin panel that popups borrow from the HUD), and whatever
//   keeps a reference beyond a frame without being a component of that hierarchy (static state,
//   routines, callbacks). Read it afresh through `if (ref)` each time it is needed.
// A Ref<> to a target in the holder's own hierarchy is never wrong, only a little dearer: the
// screens and popups take Ref<>s throughout, their parts crossing canvases and changing parents.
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
