#include "platform/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace platform {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return live_; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || owner_->isBuilding() || !owner_->activeInHierarchy()) return;
    if (enabled)
        World::BringToLife(*this);
    else
        World::PutToSleep(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!live_) {
        LogWarning("{} cannot start a routine while it is inactive", DebugName());
        return {};
    }
    return Routines::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    Routines::Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() { Routines::StopAllOf(*this); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

std::string Component::DebugName() const {
    return (owner_ ? owner_->name() : std::string("<detached>")) + "/" + TypeName();
}

}  // namespace platform
