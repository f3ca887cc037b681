#pragma once
// Object templates are recipes: a function that builds an object hierarchy with its editor values
// under a parent. Copying a template runs the recipe inside a build, so the copy comes alive as a
// whole (creation hooks first, then enable hooks) before Instantiate returns.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace platform {

class ObjectTemplate : public Asset {
public:
    using Recipe = std::function<GameObject*(GameObject* parent)>;
    ObjectTemplate(std::string name, Recipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}
    const std::string& name() const { return name_; }

    // A copy under `parent` (none: a root of the active scene), or none when the recipe makes none.
    GameObject* Instantiate(GameObject* parent = nullptr) const;
    // A copy placed at a world position.
    GameObject* Instantiate(Vector3 position, GameObject* parent = nullptr) const;
    // The first component of type T on a copy's root, for typed accessors of templates.
    template <class T>
    T* InstantiateAs(GameObject* parent = nullptr) const {
        GameObject* copy = Instantiate(parent);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

private:
    std::string name_;
    Recipe recipe_;
};

}  // namespace platform
