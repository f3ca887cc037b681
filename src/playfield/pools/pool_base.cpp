#include "playfield/pools/pool_base.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/time/time.h"

namespace game::playfield {

void PoolBase::OnCreate() {
    pending_.reserve(kReservedReturns);
}

void PoolBase::ReturnPool(platform::GameObject& obj, float time) {
    LE_ASSERT_MAIN_THREAD();
    pending_.push_back({obj.ref(), platform::Time::time() + time, platform::Time::frameCount()});
}

void PoolBase::LateUpdate() {
    const float now = platform::Time::time();
    const int frame = platform::Time::frameCount();
    // Deactivating runs hooks that may ask for more returns; those wait for a later frame.
    const std::size_t due = pending_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < due; ++i) {
        // Moved into a local because the hooks run below may call ReturnPool, and a growing
        // pending_ would invalidate a reference into it.
        PendingReturn entry = std::move(pending_[i]);
        if (entry.askedFrame >= frame || entry.dueTime > now) {
            pending_[kept++] = std::move(entry);
            continue;
        }
        if (platform::GameObject* object = entry.object.Get()) {
            object->SetParent(&gameObject());
            object->SetActive(false);
        }
    }
    // Returns asked for while the due ones were applied sit after `due`.
    std::move(pending_.begin() + static_cast<std::ptrdiff_t>(due), pending_.end(),
              pending_.begin() + static_cast<std::ptrdiff_t>(kept));
    // With 5 entries, 2 kept and 1 added by a hook, the late one moves to index 2 and the size
    // becomes 2 + (6 - 5) = 3.
    pending_.resize(kept + (pending_.size() - due));
}

void PoolBase::Place(platform::GameObject& object, const platform::Vector2* position, platform::GameObject* parent) {
    object.SetParent(parent ? parent : &gameObject());
    if (position) object.transform().SetPosition({position->x, position->y, 0});
    object.SetActive(true);
}

void PoolBase::ReportMissing(std::string_view key, std::string_view why) {
    if (std::find(reportedKeys_.begin(), reportedKeys_.end(), key) != reportedKeys_.end()) return;
    reportedKeys_.emplace_back(key);
    platform::LogError("{}: '{}' {}; nothing is placed", DebugName(), key, why);
}

}  // namespace game::playfield
