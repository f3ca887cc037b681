#pragma once
// 2D trigger contacts. Colliders are trigger shapes that follow their object's world position,
// rotation and scale; they leave the world while their object is inactive. A collider belongs to the
// Rigidbody2D on its object or on the nearest parent that has one: a dynamic rigidbody makes it a
// dynamic body (fixed rotation, no gravity), a kinematic one a kinematic body, and a collider without
// a rigidbody is a static body. Only pairs with a dynamic body touch; colliders of one object or of one
// rigidbody never touch each other. At each fixed step the world steps and then OnTriggerEnter goes to
// the components of both objects, once per pair of objects that started touching (a shape made of
// several parts still reports one enter, and a pair stays touching while a shape is rebuilt for a new
// scale). Once its buffers have grown to the field, a step allocates nothing. Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {

class Rigidbody2D;

class Collider2D : public Component {
public:
    Vector2 offset;

    ~Collider2D() override;
    // World bounds computed from the shape and the object's current transform.
    Bounds bounds() const;
    // The Rigidbody2D this collider moves with: on its object or the nearest parent; none for a static
    // collider. Looked up again only after a rigidbody comes or goes or an object changes parent.
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    // Physics internals: the shape parts in local units (before the object's scale), at most three
    // (a capsule's two ends and its middle), held in place so that reading them allocates nothing.
    struct Part {
        enum class Kind { Box, Circle } kind = Kind::Box;
        Vector2 center;
        Vector2 size;  // box: width and height; circle: diameter in x

        bool operator==(const Part&) const = default;
    };
    class PartList {
    public:
        static constexpr std::size_t kCapacity = 3;

        void Add(const Part& part);
        const Part* begin() const { return parts_.data(); }
        const Part* end() const { return parts_.data() + count_; }
        std::size_t size() const { return count_; }
        bool operator==(const PartList& other) const;

    private:
        std::array<Part, kCapacity> parts_{};
        std::size_t count_ = 0;
    };
    virtual PartList Parts() const = 0;

private:
    mutable Ref<Rigidbody2D> attached_;
    mutable std::uint64_t attachedVersion_ = 0;  // 0: never looked up
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    PartList Parts() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    PartList Parts() const override;
};

enum class CapsuleDirection2D { Vertical, Horizontal };

// A box with a half circle at each end, in the given direction.
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
    PartList Parts() const override;
};

enum class RigidbodyType2D {
    Dynamic,    // touches every other collider
    Kinematic,  // touches dynamic ones only
};

// Makes the colliders of its object and of its children (down to a child with a rigidbody of its
// own) bodies that move. The type may change at any time; it applies at the next step.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;

    Rigidbody2D();
    ~Rigidbody2D() override;
};

class Physics2D {
public:
    // Engine only: one fixed step of the world, then the trigger-enter notices it produced.
    static void Step(float seconds);
    static void Reset();
    // Number of pairs of objects touching now (for tests and debugging).
    static std::size_t TouchingPairCount();
};

}  // namespace platform
