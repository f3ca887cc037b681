/*
 * Turns a creature's look into a list of parts, and the order in which they are appended is the
 * order in which they are painted. Build puts the aura first, lets one family builder add the
 * body, and ends with the sparkles. The drawing functions hold their own copies of what they need,
 * so they can run long after the builder has returned. A picture that is shifted or scaled needs
 * its joint shifted and scaled alike, or the part would turn about a point beside itself.
 */
#include "content/art/creature_model.h"

#include <utility>

#include "content/art/creature_drawing.h"

namespace content::art {
namespace {
using Draw = std::function<void(ArtCanvas&)>;
using D = CreatureDrawing;

// AddFaces makes one part for each entry here. An expression left out would have no face part, so
// the skeleton would show no face while an animation asked for it.
constexpr Expression kExpressions[] = {Expression::Normal, Expression::Blink, Expression::Dead,
                                       Expression::Angry};

// A drawing moved by `offset` and scaled by `scale` about the rig's origin.
Draw Placed(Vector2 offset, float scale, Draw draw) {
    // The captures are copies, so the result does not depend on the caller's variables. Save and
    // Restore keep the move from leaking into whatever is drawn next.
    return [offset, scale, draw = std::move(draw)](ArtCanvas& canvas) {
        canvas.Save();
        // Moving before scaling leaves the offset itself unscaled: a point p lands on offset + p *
        // scale, exactly what Place computes for joints.
        canvas.Translate(offset);
        canvas.Scale(scale);
        draw(canvas);
        canvas.Restore();
    };
}

// The counterpart of Placed for single points; the two must agree. For the left outer head, (0,
// 100) scaled by 0.55 and moved by (-92, -16) becomes (-92, 39).
Vector2 Place(Vector2 p, Vector2 offset, float scale) {
    return offset + p * scale;
}

// The body breathes and squashes about the ground under it.
constexpr Vector2 kBodyPivot{0, CreatureModel::kGround};
// A bowl's lowest point, where a head of the three-headed bowl rests.
constexpr Vector2 kHeadBase{0, 100};

// The spider's legs fan out from the bowl: the front ones short and low, the back ones wide.
constexpr float kSpiderLift = 36;
// Tint of the backmost leg; legs between it and the front one are blended towards 1.
constexpr float kBackLegShade = 0.72f;

// Where the three-headed bowl's heads sit and how big they are.
struct HeadPlace {
    // Channel::Head marks the middle head, which BuildTriple treats differently from the other
    // two.
    Channel channel;
    Vector2 offset;
    float scale;
};
// The order matters: the middle head comes last and so is painted over the outer two where they
// overlap.
constexpr HeadPlace kTripleHeads[] = {{Channel::SideHeadA, {-92, -16}, 0.55f},
                                      {Channel::SideHeadB, {92, -16}, 0.55f},
                                      {Channel::Head, {0, -40}, 0.68f}};

// Sparkles round the grandest looks, in rig units.
constexpr Vector2 kSparkles[] = {{-120, -112}, {124, -70}, {-128, 36}, {112, 96}};
constexpr float kSparkleSize = 18;

}  // namespace

CreatureModel CreatureModel::Build(const CreatureLook& look) {
    CreatureModel model(look);
    // A fully transparent aura gets no part at all. Being first in the list puts it behind
    // everything else, and it does not follow the body's bob.
    if (look.aura.a > 0)
        model.Add({Channel::Aura, {0, -20}, false, Color::White(), {}, -1, [look](ArtCanvas& c) {
                       D::Aura(c, look, {0, -24}, 176);
                   }});
    switch (look.family) {
        case CreatureFamily::Bowl:
            model.BuildBowl(0);
            break;
        case CreatureFamily::SpiderBowl:
            // The legs go in before the bowl, so that the bowl covers their upper ends. Both calls
            // take the same lift, which keeps the hips at the raised bowl.
            model.BuildSpiderLegs(kSpiderLift);
            model.BuildBowl(kSpiderLift);
            break;
        case CreatureFamily::TripleBowl:
            model.BuildTriple();
            break;
        case CreatureFamily::Man:
            model.BuildMan();
            break;
    }
    model.BuildExtras();
    return model;
}

// The joint is given in final rig units, while centre and size are in the face's own units and
// pass through offset and scale when drawn. The joint should be that of the head or lid below, or
// the face would slide off it as the channel turns.
void CreatureModel::AddFaces(Channel channel, Vector2 joint, Vector2 centre, float size, float scale,
                             Vector2 offset) {
    for (Expression expression : kExpressions) {
        const CreatureLook look = look_;
        Add({channel, joint, true, Color::White(), expression, -1,
             Placed(offset, scale, [look, expression, centre, size](ArtCanvas& c) {
                 D::Face(c, look, expression, centre, size);
             })});
    }
}

// Paints from back to front: wings, feet, tank, lid, faces, body, mouth. The lid and faces lie
// between tank and body, so the body is painted over them where they meet.
void CreatureModel::BuildBowl(float lift) {
    const CreatureLook look = look_;
    // The y axis points down, so a lift of 36 becomes an offset of (0, -36).
    const Vector2 up{0, -lift};
    // Only an unlifted bowl stands on feet of its own; a lifted one is carried by the spider legs.
    // The value decides both the foot parts and how BowlBody is drawn.
    const bool standing = lift == 0;
    if (look.wings)
        for (auto [channel, side] : {std::pair{Channel::WingA, -1.0f}, std::pair{Channel::WingB, 1.0f}}) {
            // The wing is drawn straight at its root without Placed, so the lift is worked in
            // here: with a lift of 36 the right root is (44, -86).
            const Vector2 root{side * 44, -50 - lift};
            Add({channel, root, true, Color::White(), {}, -1, [look, side = side, root](ArtCanvas& c) {
                     D::Wing(c, look, side, root);
                 }});
        }
    // The feet do not follow the body, so they stay planted while the bowl bobs above them.
    if (standing)
        for (auto [channel, side] : {std::pair{Channel::LegA, -1.0f}, std::pair{Channel::LegB, 1.0f}})
            Add({channel, {side * 34, 122}, false, Color::White(), {}, -1, [look, side = side](ArtCanvas& c) {
                     D::BowlFoot(c, look, side);
                 }});
    // The picture is raised but the joint is not: stretching still happens about the ground, not
    // about the bowl's underside.
    Add({Channel::Body, kBodyPivot, true, Color::White(), {}, -1, Placed(up, 1, [look](ArtCanvas& c) {
             D::BowlTank(c, look);
         })});
    // The hinge is raised together with the picture, so the lid still opens at its own edge.
    Add({Channel::Head, D::kLidHinge + up, true, Color::White(), {}, -1, Placed(up, 1, [look](ArtCanvas& c) {
             D::BowlLid(c, look);
         })});
    AddFaces(Channel::Head, D::kLidHinge + up, D::kLidFace, D::kLidFaceSize, 1, up);
    Add({Channel::Body,
         kBodyPivot,
         true,
         Color::White(),
         {},
         -1,
         Placed(up, 1, [look, standing](ArtCanvas& c) { D::BowlBody(c, look, standing); })});
    // Added last, and about its own centre, so the mouth stretches in place on top of the body.
    Add({Channel::Mouth,
         D::kMouthCentre + up,
         true,
         Color::White(),
         {},
         -1,
         Placed(up, 1, [look](ArtCanvas& c) { D::BowlMouth(c, look); })});
}

// Adds two legs per step, left and right, from the back pair to the front pair. With no legs per
// side the loop does not run.
void CreatureModel::BuildSpiderLegs(float lift) {
    const CreatureLook look = look_;
    const int n = look.legsPerSide;
    // Back legs first (darker), so that the front ones overlap them.
    for (int i = n - 1; i >= 0; --i) {
        // Runs from 0 at the front leg to 1 at the back one. A single leg per side counts as a
        // front leg, which also avoids dividing by zero.
        const float t = n > 1 ? static_cast<float>(i) / (n - 1) : 0.0f;
        for (float side : {-1.0f, 1.0f}) {
            // Points run from hip to foot, and only the hip is lifted, so the feet stay at 138,
            // just above the ground line. With a lift of 36 the front right leg is (56, 8), (104,
            // -22), (138, 58), (124, 138); the back one starts at (72, 14).
            const std::array<Vector2, 4> joints{Vector2{side * (56 + 16 * t), 44 - lift + 6 * t},
                                                Vector2{side * (104 + 22 * t), -22 - 26 * t},
                                                Vector2{side * (138 + 22 * t), 58 - 10 * t},
                                                Vector2{side * (124 + 30 * t), 138}};
            // Alternates along a side and across the body: front left is LegA and front right
            // LegB, while in the next pair they swap.
            const Channel channel = ((i + (side > 0 ? 1 : 0)) % 2 == 0) ? Channel::LegA : Channel::LegB;
            const float shade = platform::Lerp(1.0f, kBackLegShade, t);
            // Unlike a bowl's feet, these legs follow the body's bob, so the hips stay attached to
            // the bowl.
            Add({channel,
                 joints[0],
                 true,
                 Color{shade, shade, shade, 1},
                 {},
                 -1,
                 [look, joints](ArtCanvas& c) { D::SpiderLeg(c, look, joints); }});
        }
    }
}

// Stacks wings, legs and base, then three complete bowls scaled down from the single one's drawing
// functions.
void CreatureModel::BuildTriple() {
    const CreatureLook look = look_;
    if (look.wings)
        for (auto [channel, side] : {std::pair{Channel::WingA, -1.0f}, std::pair{Channel::WingB, 1.0f}}) {
            const Vector2 root{side * 56, -30};
            Add({channel, root, true, Color::White(), {}, -1, [look, side = side, root](ArtCanvas& c) {
                     D::Wing(c, look, side, root);
                 }});
        }
    // Legs from under the base.
    const int n = look.legsPerSide;
    // Same order, blend and stepping pattern as in BuildSpiderLegs, but these legs are spread
    // wider and do not follow the body's bob.
    for (int i = n - 1; i >= 0; --i) {
        const float t = n > 1 ? static_cast<float>(i) / (n - 1) : 0.0f;
        for (float side : {-1.0f, 1.0f}) {
            const std::array<Vector2, 4> joints{
                Vector2{side * (92 + 16 * t), 80 - 6 * t}, Vector2{side * (130 + 14 * t), 20 - 20 * t},
                Vector2{side * (156 + 10 * t), 80 - 6 * t}, Vector2{side * (146 + 14 * t), 138}};
            const Channel channel = ((i + (side > 0 ? 1 : 0)) % 2 == 0) ? Channel::LegA : Channel::LegB;
            const float shade = platform::Lerp(1.0f, kBackLegShade, t);
            Add({channel,
                 joints[0],
                 false,
                 Color{shade, shade, shade, 1},
                 {},
                 -1,
                 [look, joints](ArtCanvas& c) { D::SpiderLeg(c, look, joints); }});
        }
    }
    Add({Channel::Body, kBodyPivot, true, Color::White(), {}, -1, [look](ArtCanvas& c) {
             D::TripleBase(c, look);
         }});
    for (const HeadPlace& head : kTripleHeads) {
        // The outer heads sway as one piece about their base; the middle one moves like a bowl's.
        const bool middle = head.channel == Channel::Head;
        // The bowl's lowest point after placing: (0, 28) for the middle head and (92, 39) for the
        // right one.
        const Vector2 base = Place(kHeadBase, head.offset, head.scale);
        const Vector2 hinge = middle ? Place(D::kLidHinge, head.offset, head.scale) : base;
        const Vector2 mouthJoint = middle ? Place(D::kMouthCentre, head.offset, head.scale) : base;
        // An outer head puts all its pieces on one channel and one joint, so no turn can pull them
        // apart. The middle head spreads them over Body, Head and Mouth, so its lid and mouth can
        // move by themselves.
        const Channel bodyChannel = middle ? Channel::Body : head.channel;
        const Vector2 bodyJoint = middle ? kBodyPivot : base;
        const Channel mouthChannel = middle ? Channel::Mouth : head.channel;
        Add({bodyChannel,
             bodyJoint,
             true,
             Color::White(),
             {},
             -1,
             Placed(head.offset, head.scale, [look](ArtCanvas& c) { D::BowlTank(c, look); })});
        Add({head.channel,
             hinge,
             true,
             Color::White(),
             {},
             -1,
             Placed(head.offset, head.scale, [look](ArtCanvas& c) { D::BowlLid(c, look); })});
        AddFaces(head.channel, hinge, D::kLidFace, D::kLidFaceSize, head.scale, head.offset);
        // Passes false for standing, since the legs under the base carry the heads.
        Add({bodyChannel,
             bodyJoint,
             true,
             Color::White(),
             {},
             -1,
             Placed(head.offset, head.scale, [look](ArtCanvas& c) { D::BowlBody(c, look, false); })});
        Add({mouthChannel,
             mouthJoint,
             true,
             Color::White(),
             {},
             -1,
             Placed(head.offset, head.scale, [look](ArtCanvas& c) { D::BowlMouth(c, look); })});
    }
}

// Paints wings, cape, legs, torso, arms and head in that order, with joints taken from the build's
// frame.
void CreatureModel::BuildMan() {
    const CreatureLook look = look_;
    const ManFrame& frame = D::FrameOf(look.build);
    // The head's pieces are drawn about the child's neck and placed on this build's.
    const float headScale = frame.headScale;
    // Solves offset + kNeck * headScale = frame.neck, so the scaled head's neck lands exactly on
    // this build's neck.
    const Vector2 headOffset = frame.neck - D::kNeck * headScale;
    if (look.wings)
        for (auto [channel, side] : {std::pair{Channel::WingA, -1.0f}, std::pair{Channel::WingB, 1.0f}}) {
            const Vector2 root{side * 22, frame.torsoTop + 16};
            Add({channel, root, true, Color::White(), {}, -1, [look, side = side, root](ArtCanvas& c) {
                     D::Wing(c, look, side, root);
                 }});
        }
    if (look.cape)
        Add({Channel::Back,
             {0, frame.torsoTop + 10},
             true,
             Color::White(),
             {},
             -1,
             Placed({0, frame.torsoTop}, 1, [look](ArtCanvas& c) { D::Cape(c, look); })});
    // Legs do not follow the bob, while torso, arms and head do.
    for (auto [channel, side] : {std::pair{Channel::LegA, -1.0f}, std::pair{Channel::LegB, 1.0f}})
        Add({channel,
             {side * frame.hipX, frame.hipY},
             false,
             Color::White(),
             {},
             -1,
             [look, side = side](ArtCanvas& c) { D::ManLeg(c, look, side); }});
    Add({Channel::Body, kBodyPivot, true, Color::White(), {}, -1, [look](ArtCanvas& c) {
             D::ManTorso(c, look);
         }});
    for (auto [channel, side] : {std::pair{Channel::ArmA, -1.0f}, std::pair{Channel::ArmB, 1.0f}})
        Add({channel,
             {side * frame.shoulderX, frame.shoulderY},
             true,
             Color::White(),
             {},
             -1,
             [look, side = side](ArtCanvas& c) { D::ManArm(c, look, side); }});
    Add({Channel::Head,
         frame.neck,
         true,
         Color::White(),
         {},
         -1,
         Placed(headOffset, headScale, [look](ArtCanvas& c) { D::ManHead(c, look); })});
    AddFaces(Channel::Head, frame.neck, D::kManFace, D::kManFaceSize, headScale, headOffset);
    // Painted after the faces, so it covers their edges whichever expression is showing. It shares
    // the neck joint with head and faces and so turns with them.
    Add({Channel::Head,
         frame.neck,
         true,
         Color::White(),
         {},
         -1,
         Placed(headOffset, headScale, [look](ArtCanvas& c) { D::ManHeadFront(c, look); })});
}

void CreatureModel::BuildExtras() {
    if (!look_.sparkles) return;
    // An aura may be faint, so only its hue is used and the alpha is set to 1. Without an aura the
    // accent colour steps in.
    const Color color = look_.aura.a > 0 ? look_.aura.WithAlpha(1) : look_.accent;
    for (int i = 0; i < static_cast<int>(std::size(kSparkles)); ++i) {
        const Vector2 at = kSparkles[i];
        // The joint is the sparkle's own centre, so stretching resizes it in place. The index i
        // sets it apart from the others when the skeleton works out the fading.
        Add({Channel::Sparkle, at, false, Color::White(), {}, i, [at, color](ArtCanvas& c) {
                 D::Sparkle(c, at, kSparkleSize, color);
             }});
    }
}

}  // namespace content::art
