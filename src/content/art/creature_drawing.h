#pragma once
// The drawings the creature's parts are made of, in rig units (see CreatureModel): faces with
// their expressions, the bowl's tank, lid, bowl and mouth, feet and spider legs, the fighter's
// legs, torso, arms, head and headgear, capes, wings, auras and sparkles. The bowl's pieces are
// drawn for a bowl standing on the ground; callers move and scale the canvas for raised or
// smaller bowls. Pure drawing; deterministic.
#include <array>

#include "content/art/art_canvas.h"
#include "content/art/creature_look.h"
#include "content/art/creature_model.h"

namespace content::art {

// Where a fighter's pieces sit for its build, in rig units. The head, its face and headgear are
// drawn about CreatureDrawing::kNeck and placed at `neck`, scaled by `headScale`.
struct ManFrame {
    float headScale = 1;
    Vector2 neck;
    float torsoTop = 0, torsoBottom = 0;
    float shoulderHalfWidth = 0, waistHalfWidth = 0;  // the torso's half widths at its top and bottom
    float hipX = 0, hipY = 0, legWidth = 0;
    float shoulderX = 0, shoulderY = 0, armWidth = 0;
    Vector2 hand;  // the right-hand side's hand centre; the other mirrors it
    float handRadius = 0;
    float footScale = 1;
};

class CreatureDrawing {
public:
    CreatureDrawing() = delete;

    // Where the bowl's pieces sit.
    static constexpr Vector2 kLidHinge{0, 8};
    static constexpr Vector2 kLidFace{0, -52};
    static constexpr float kLidFaceSize = 104;
    static constexpr Vector2 kMouthCentre{0, 20};
    // Where the fighter's head pieces sit before the build places and scales them.
    static constexpr Vector2 kNeck{0, 4};
    static constexpr Vector2 kHeadCentre{0, -58};
    static constexpr Vector2 kManFace{0, -50};
    static constexpr float kManFaceSize = 100;

    static const ManFrame& FrameOf(ManBuild build);

    static void Face(ArtCanvas& canvas, const CreatureLook& look, Expression expression, Vector2 centre,
                     float size);

    static void BowlTank(ArtCanvas& canvas, const CreatureLook& look);
    static void BowlLid(ArtCanvas& canvas, const CreatureLook& look);
    // The bowl and, when `pedestal`, the foot it stands on.
    static void BowlBody(ArtCanvas& canvas, const CreatureLook& look, bool pedestal);
    static void BowlMouth(ArtCanvas& canvas, const CreatureLook& look);
    static void BowlFoot(ArtCanvas& canvas, const CreatureLook& look, float side);
    // A jointed leg from the hip, up and out to the knee, down through the ankle to the foot.
    static void SpiderLeg(ArtCanvas& canvas, const CreatureLook& look, const std::array<Vector2, 4>& joints);
    // The three-headed bowl's wide base.
    static void TripleBase(ArtCanvas& canvas, const CreatureLook& look);

    static void ManLeg(ArtCanvas& canvas, const CreatureLook& look, float side);
    static void ManTorso(ArtCanvas& canvas, const CreatureLook& look);
    static void ManArm(ArtCanvas& canvas, const CreatureLook& look, float side);
    // The head with what is under the face (hair, helmets, masks with eye holes).
    static void ManHead(ArtCanvas& canvas, const CreatureLook& look);
    // What covers the face (glasses, beards, hats, visors); nothing for most gear.
    static void ManHeadFront(ArtCanvas& canvas, const CreatureLook& look);
    static void Cape(ArtCanvas& canvas, const CreatureLook& look);
    static void Wing(ArtCanvas& canvas, const CreatureLook& look, float side, Vector2 root);

    static void Aura(ArtCanvas& canvas, const CreatureLook& look, Vector2 centre, float radius);
    static void Sparkle(ArtCanvas& canvas, Vector2 centre, float size, Color color);
};

}  // namespace content::art
