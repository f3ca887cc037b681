#pragma once
// 2D trigger contacts (being written).
namespace platform {
class Physics2D {
public:
    // Engine only: one fixed step of the world, then the trigger-enter notices it produced.
    static void Step(float seconds);
    static void Reset();
};
}  // namespace platform
