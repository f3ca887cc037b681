#pragma once
// A hook a backend hands the engine (what reads the screen, what writes pictures), kept with the
// one that set it: only that owner clears it, so a backend going away never takes a newer
// backend's hook with it. Main thread only.
#include <utility>

#include "platform/core/assert.h"

namespace platform {

template <class Hook>
class OwnedHook {
public:
    void Set(const void* owner, Hook hook) {
        LE_ASSERT_MAIN_THREAD();
        owner_ = owner;
        hook_ = std::move(hook);
    }
    void Clear(const void* owner) {
        LE_ASSERT_MAIN_THREAD();
        if (owner_ != owner) return;
        owner_ = nullptr;
        hook_ = {};
    }
    explicit operator bool() const { return static_cast<bool>(hook_); }
    const Hook& operator*() const { return hook_; }

private:
    const void* owner_ = nullptr;
    Hook hook_;
};

}  // namespace platform
