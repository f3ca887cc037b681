#pragma once
// One call that returns every piece of process-wide engine state to how it was at start: scenes
// and objects (their hooks run), routines, tweens, physics, time, input, stored settings (a fresh
// in-memory store), registrations of content. Test fixtures start from here instead of relying on test order.
namespace platform {
void ResetEngine();
}  // namespace platform
