#pragma once
// Returns the service layer's process-wide state to how it was at start: the player probe of the
// analytics events, the advertising consent default and the once-per-run review flag. Test
// fixtures call it; the game itself never does. (The components' instances clear themselves
// when their objects go.)
namespace game::services {
void ResetServicesState();
}  // namespace game::services
