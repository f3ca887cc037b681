#include "platform/core/object_template.h"

namespace platform {

GameObject* ObjectTemplate::Instantiate(GameObject* parent) const {
    BuildScope build;
    return recipe_ ? recipe_(parent) : nullptr;
}

GameObject* ObjectTemplate::Instantiate(Vector3 position, GameObject* parent) const {
    GameObject* copy = nullptr;
    {
        BuildScope build;
        copy = recipe_ ? recipe_(parent) : nullptr;
        if (copy) copy->transform().SetPosition(position);
    }
    return copy;
}

}  // namespace platform
