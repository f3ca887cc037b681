#pragma once
// 2D trigger contacts. Colliders are trigger shapes that follow their object's world position,
// rotation and scale; they leave the world while their object is inactive. An object with a
// Rigidbody2D is a dynamic body (fixed rotation, no gravity); every other collider is kinematic,
// so two colliders without a rigidbody never touch. At each fixed step the world steps and then
// OnTriggerEnter goes to the components of both objects, once per pair of objects that started
// touching (a shape made of several parts still reports one enter). Main thread only.
#include <memory>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class Collider2D : public Component {
public:
    Vector2 offset;

    ~Collider2D() override;
    // World bounds computed from the shape and the object's current transform.
    virtual Bounds bounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Physics internals: the shape parts in local units (before the object's scale).
    struct Part {
        enum class Kind { Box, Circle } kind;
        Vector2 center;
        Vector2 size;  // box: width and height; circle: diameter in x
    };
    virtual std::vector<Part> Parts() const = 0;

protected:
    Bounds BoundsOfParts() const;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    Bounds bounds() const override { return BoundsOfParts(); }
    std::vector<Part> Parts() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    Bounds bounds() const override { return BoundsOfParts(); }
    std::vector<Part> Parts() const override;
};

enum class CapsuleDirection2D { Vertical, Horizontal };

// A box with a half circle at each end, in the given direction.
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
    Bounds bounds() const override { return BoundsOfParts(); }
    std::vector<Part> Parts() const override;
};

// Makes its object's colliders a dynamic body.
class Rigidbody2D : public Component {};

class Physics2D {
public:
    // Engine only: one fixed step of the world, then the trigger-enter notices it produced.
    static void Step(float seconds);
    static void Reset();
    // Number of pairs of objects touching now (for tests and debugging).
    static std::size_t TouchingPairCount();
};

}  // namespace platform
