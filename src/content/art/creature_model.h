#pragma once
// The creature cut into parts, as a skeleton's setup pose: each part is a picture with a joint
// (a hip, the neck, the lid's hinge) about which its animation channel moves, turns and
// stretches it; parts that must move as one piece share their joint. The rig's units
// are pixels of a 320-unit frame centred on the origin, x to the right and y downwards, with the
// ground at kGround; every look faces left, since the game mirrors a body that moves right.
// Building a model draws nothing; CreatureSkeleton renders the parts once and poses them.
#include <functional>
#include <optional>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/creature_look.h"

namespace content::art {

// What moves a part. Parts on the same channel move together about their own joints.
enum class Channel {
    Body,   // torso, bowl, tank: the body's bob
    Head,   // head and face, or the bowl's lid and face
    Mouth,  // the bowl's mouth, which opens to eat
    LegA,   // legs that step together (left foot, or every other spider leg)
    LegB,
    ArmA,
    ArmB,
    WingA,
    WingB,
    Back,       // a cape
    SideHeadA,  // the three-headed bowl's outer heads
    SideHeadB,
    Aura,
    Sparkle,
};
inline constexpr int kChannelCount = static_cast<int>(Channel::Sparkle) + 1;

// Faces are drawn once per expression and shown by the animation.
enum class Expression { Normal, Blink, Dead, Angry };

struct CreaturePart {
    Channel channel = Channel::Body;
    Vector2 joint;       // in rig units: what the channel turns and stretches the part about
    bool onBody = true;  // follows the body's bob; feet and legs stay on the ground
    Color tint = Color::White();
    std::optional<Expression> expression;  // a face shown only with this expression
    int twinkle = -1;                      // a sparkle's index: sparkles fade in and out one after another
    // Draws the part in rig units, as it looks in the setup pose.
    std::function<void(ArtCanvas&)> draw;
};

class CreatureModel {
public:
    static constexpr float kFrame = 320;  // rig units across the frame the skeleton's bounds show
    static constexpr float kGround = 140;
    // How far a picture may reach out of the frame's centre (wings, aura).
    static constexpr float kReach = 220;

    static CreatureModel Build(const CreatureLook& look);

    const CreatureLook& look() const { return look_; }
    // In drawing order, back to front.
    const std::vector<CreaturePart>& parts() const { return parts_; }

private:
    explicit CreatureModel(const CreatureLook& look) : look_(look) {}
    void Add(CreaturePart part) { parts_.push_back(std::move(part)); }
    void AddFaces(Channel channel, Vector2 joint, Vector2 centre, float size, float scale = 1,
                  Vector2 offset = {});
    void BuildBowl(float lift);
    void BuildSpiderLegs(float lift);
    void BuildTriple();
    void BuildMan();
    void BuildExtras();  // aura behind, sparkles in front

    CreatureLook look_;
    std::vector<CreaturePart> parts_;
};

}  // namespace content::art
