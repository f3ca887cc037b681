#include "platform/physics.h"

namespace platform {
void Physics2D::Step(float) {}
void Physics2D::Reset() {}
}  // namespace platform
