#pragma once
// What the play field's pools share. A pool keeps, per key, every object it ever made from a
// template (a recipe) as its children; an instance is idle exactly while its object is inactive.
// Taking one activates the first idle instance of the key's list, or makes a new copy when all are
// in use; giving one back deactivates it after a delay of scaled time. Nothing is made ahead and
// nothing is destroyed. A key whose template is missing, or whose copy lacks the pooled component,
// yields none and logs one error for the whole scene.
//
// Returns wait in a list of the pool's own rather than in a routine each, so that a warm pool takes
// and gives back without allocating. A return is applied in the pool's late update once its delay
// is over, never in the frame it was asked for (a delay of 0 means the next frame); while the time
// scale is 0 returns wait. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/assert.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/object_template.h"
#include "platform/core/ref.h"

namespace game::playfield {

class PoolBase : public platform::Component {
public:
    static constexpr float kDefaultReturnSeconds = 1.5f;

    // `obj` goes back to the pool (a child of it again, inactive) after `time` seconds of scaled
    // time, if it still exists then. Until then it stays active and in use.
    void ReturnPool(platform::GameObject& obj, float time = kDefaultReturnSeconds);
    std::size_t PendingReturnCount() const {
        LE_ASSERT_MAIN_THREAD();
        return pending_.size();
    }

    void OnCreate() override;
    void LateUpdate() override;

protected:
    // The first idle instance of `list`, or a new copy of `recipe` added to it; parented under
    // `parent` (the pool when none), placed at `position` when given, and activated.
    template <class T>
    T* Take(std::vector<platform::Ref<T>>& list, const platform::ObjectTemplate* recipe,
            const platform::Vector2* position, platform::GameObject* parent, std::string_view key);

private:
    struct PendingReturn {
        platform::Ref<platform::GameObject> object;
        float dueTime = 0;   // scaled time
        int askedFrame = 0;  // never applied in this frame
    };
    static constexpr std::size_t kReservedReturns = 64;

    void Place(platform::GameObject& object, const platform::Vector2* position, platform::GameObject* parent);
    // Logs that `key` yields nothing, once per key.
    void ReportMissing(std::string_view key, std::string_view why);

    std::vector<PendingReturn> pending_;
    std::vector<std::string> reportedKeys_;
};

template <class T>
T* PoolBase::Take(std::vector<platform::Ref<T>>& list, const platform::ObjectTemplate* recipe,
                  const platform::Vector2* position, platform::GameObject* parent, std::string_view key) {
    LE_ASSERT_MAIN_THREAD();
    auto objectOf = [](T& item) -> platform::GameObject& {
        if constexpr (std::is_same_v<T, platform::GameObject>)
            return item;
        else
            return item.gameObject();
    };
    for (const platform::Ref<T>& instance : list) {
        T* item = instance.Get();
        if (!item || objectOf(*item).activeInHierarchy()) continue;
        Place(objectOf(*item), position, parent);
        return item;
    }
    if (!recipe) {
        ReportMissing(key, "has no template");
        return nullptr;
    }
    platform::GameObject* copy = recipe->Instantiate(&gameObject());
    T* item = nullptr;
    if constexpr (std::is_same_v<T, platform::GameObject>)
        item = copy;
    else
        item = copy ? copy->GetComponent<T>() : nullptr;
    if (!item) {
        if (copy) platform::GameObject::Destroy(copy);
        ReportMissing(key, "makes no usable copy");
        return nullptr;
    }
    if constexpr (std::is_same_v<T, platform::GameObject>)
        list.push_back(item->ref());
    else
        list.push_back(item->template RefAs<T>());
    Place(*copy, position, parent);
    return item;
}

}  // namespace game::playfield
