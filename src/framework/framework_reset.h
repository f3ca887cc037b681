#pragma once
// Returns the framework's process-wide state to how it was at start: the bus tables, every
// Singleton<T>'s cached instance and shutting-down mark, and the installed game-manager report.
// Test fixtures call it (after platform::ResetEngine) rather than relying on test order; the game
// itself never does, since that state is meant to last for the whole process.
namespace game::framework {
void ResetFrameworkState();
}  // namespace game::framework
