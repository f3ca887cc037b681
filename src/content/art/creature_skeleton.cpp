#include "content/art/creature_skeleton.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "content/art/creature_animation.h"
#include "content/art/creature_drawing.h"
#include "content/art/creature_look.h"
#include "content/art/creature_model.h"
#include "content/preparation/made_once.h"
#include "rules/game_constant.h"

namespace content::art {
namespace {
using platform::Image;
using platform::Painter;
using platform::SkeletonPose;
using platform::Sprite;

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;
constexpr std::string_view kSkinPrefix = game::rules::GameConstant::skinNamePrefix;

// A rendered part: its sprite and where the sprite's centre sits in the setup pose.
struct PartSprite {
    // Points into the model of the same RenderedSkin, so it is valid only while that model lives
    // and its part list stays unchanged.
    const CreaturePart* part;
    std::shared_ptr<Sprite> sprite;
    Vector2 centre;  // rig units
    Vector2 size;    // rig units
};

// Keeps the model next to the sprites because they point into it. A copy would still point into
// the model of the original.
struct RenderedSkin {
    explicit RenderedSkin(const CreatureLook& look) : model(CreatureModel::Build(look)) {}
    CreatureModel model;
    std::vector<PartSprite> parts;
};

// Draws a part on a canvas as wide as the rig can reach, then keeps only the pixels it covered.
std::optional<PartSprite> Render(const CreaturePart& part) {
    constexpr float kRes = CreatureSkeleton::kPixelsPerRigUnit;
    // 2 * 220 * 1.25 gives a scratch image 550 pixels wide and high.
    const int side = static_cast<int>(std::ceil(2 * CreatureModel::kReach * kRes));
    Image scratch(side, side);
    ArtCanvas canvas(scratch);
    // Scaling first means the translation is in rig units, which puts the rig's origin at pixel
    // (275, 275).
    canvas.Scale(kRes);
    canvas.Translate({CreatureModel::kReach, CreatureModel::kReach});
    part.draw(canvas);

    const Rect box = OpaqueBounds(scratch);
    // A part that covered no pixels yields nothing, and the library leaves it out.
    if (box.width <= 0) return std::nullopt;
    PartSprite sprite{
        &part, std::make_shared<Sprite>(Crop(scratch, box), Sprite::kDefaultPixelsPerUnit), {}, {}};
    // Turns pixels back into rig units, undoing the canvas's scale and move. A box from x = 300
    // with a width of 50 has its centre at 325 / 1.25 - 220 = 40.
    sprite.centre = {(box.x + box.width / 2) / kRes - CreatureModel::kReach,
                     (box.y + box.height / 2) / kRes - CreatureModel::kReach};
    sprite.size = {box.width / kRes, box.height / kRes};
    return sprite;
}

// With y downwards, positive degrees turn counterclockwise on screen: (1, 0) turned by 90 becomes
// (0, -1), which points up.
Vector2 Turn(Vector2 v, float degrees) {
    const float r = degrees * kDegreesToRadians, c = std::cos(r), s = std::sin(r);
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

}  // namespace

// Every skin's parts, rendered on first use (or ahead, on a preparation worker) and kept with the
// skeleton data.
class CreatureLibrary {
public:
    CreatureLibrary() {
        for (int skin = 1; skin <= CreatureLooks::kSkins; ++skin)
            skins_[static_cast<std::size_t>(skin - 1)] =
                std::make_unique<preparation::MadeOnce<RenderedSkin>>([skin](platform::StopToken) {
                    auto rendered = std::make_shared<RenderedSkin>(CreatureLooks::Of(skin));
                    for (const CreaturePart& part : rendered->model.parts())
                        if (auto sprite = Render(part)) rendered->parts.push_back(std::move(*sprite));
                    return rendered;
                });
    }

    // Does not check the range: skin must be 1 to kSkins. CreatureSkeletonData tests it before
    // calling, and Draw passes a number from SkinNumber, which stays in range.
    bool IsRendered(int skin) const { return skins_[static_cast<std::size_t>(skin - 1)]->IsMade(); }
    const RenderedSkin& Skin(int skin) { return *skins_[static_cast<std::size_t>(skin - 1)]->Get(); }

    void Draw(Painter& painter, const SkeletonPose& pose, Rect rect) {
        // Tested before the skin is fetched, so an invisible or tiny creature does not cause its
        // parts to be rendered.
        if (rect.width < 1 || rect.height < 1 || pose.color.a <= 0) return;
        const RenderedSkin& skin = Skin(CreatureSkeleton::SkinNumber(pose.skin));
        const CreatureState state = CreatureAnimation::StateOf(pose.animation);
        const CreaturePose posed = CreatureAnimation::Pose(skin.model.look().family, state, pose.time);
        // Screen units per rig unit: a rectangle 160 wide gives 0.5. The axes are separate, so a
        // rectangle that is not square stretches the creature.
        const float kx = rect.width / CreatureModel::kFrame, ky = rect.height / CreatureModel::kFrame;
        const Vector2 centre = rect.Center();
        const Vector2 ground{0, CreatureModel::kGround};
        for (const PartSprite& rendered : skin.parts) {
            const CreaturePart& part = *rendered.part;
            // Of the face parts, only those for the current expression pass; parts without an
            // expression are not filtered.
            if (part.expression && *part.expression != posed.expression) continue;
            const ChannelPose& channel = posed[part.channel];
            const Vector2 joint = part.joint + (part.onBody ? posed.bodyOffset : Vector2{}) + channel.offset;
            // The arm from joint to sprite centre in the setup pose, before any movement.
            const Vector2 local = rendered.centre - part.joint;
            // Stretching comes before turning, so it acts along the part's own axes. An arm of (0,
            // -40) stretched by 1.1 in y and turned by 90 degrees ends at (-44, 0).
            Vector2 at =
                joint + Turn({local.x * channel.stretch.x, local.y * channel.stretch.y}, channel.turn);
            // Squashing measures from the ground, so the soles stay put: with a squash of 0.9 a
            // point at y = 40 moves to 140 - 100 * 0.9 = 50.
            at = ground + Vector2{(at.x - ground.x) * posed.squash.x, (at.y - ground.y) * posed.squash.y};
            // The whole creature tilts about the ground point. The root offset is added
            // afterwards, so it is not turned by the tilt.
            at = ground + Turn(at - ground, posed.tilt) + posed.rootOffset;
            float turn = channel.turn + posed.tilt;
            // A mirror image turns the other way, so the angle changes sign along with x. The
            // picture itself is flipped by the last argument of DrawSprite.
            if (pose.flipX) {
                at.x = -at.x;
                turn = -turn;
            }
            const Vector2 size{rendered.size.x * channel.stretch.x * posed.squash.x * kx,
                               rendered.size.y * channel.stretch.y * posed.squash.y * ky};
            // Rig y grows downwards and screen y upwards, hence the minus.
            const Vector2 screen{centre.x + at.x * kx, centre.y - at.y * ky};
            Color tint{pose.color.r * part.tint.r, pose.color.g * part.tint.g, pose.color.b * part.tint.b,
                       pose.color.a * part.tint.a};
            if (part.twinkle >= 0) tint.a *= CreatureAnimation::Twinkle(part.twinkle, posed.time);
            // The sprite turns about its own centre; the swing about the joint is already
            // contained in its position.
            painter.DrawSprite(*rendered.sprite,
                               {screen.x - size.x / 2, screen.y - size.y / 2, size.x, size.y}, tint, turn,
                               {0.5f, 0.5f}, pose.flipX);
        }
    }

private:
    std::array<std::unique_ptr<preparation::MadeOnce<RenderedSkin>>, CreatureLooks::kSkins> skins_;
};

namespace {

// How a portrait frames each family, in rig units: the centre shown and half the side.
struct PortraitFrame {
    Vector2 centre;
    float halfSide;
};

// The bowls have fixed frames, while a man's follows his build.
PortraitFrame FrameOf(const CreatureLook& look) {
    switch (look.family) {
        case CreatureFamily::Man: {
            // Head and shoulders, wherever the build puts the head.
            const ManFrame& man = CreatureDrawing::FrameOf(look.build);
            // The side shrinks half as fast as the head, so a smaller head still looks smaller. A
            // scale of 1 gives a half side of 118; a scale of 0.8 gives 106.2, centred 38.4 above
            // the neck.
            return {{0, man.neck.y - 48 * man.headScale}, 118 * (0.5f + 0.5f * man.headScale)};
        }
        case CreatureFamily::Bowl:
            return {{0, -6}, 150};
        case CreatureFamily::SpiderBowl:
            return {{0, -24}, 156};
        case CreatureFamily::TripleBowl:
            return {{0, -20}, 166};
    }
    // Reached only by a value outside the enumeration; shows the rig's whole frame.
    return {{0, 0}, CreatureModel::kFrame / 2};
}

}  // namespace

std::set<std::string> CreatureSkeleton::SkinNames() {
    std::set<std::string> names;
    for (int skin = 1; skin <= CreatureLooks::kSkins; ++skin)
        names.insert(game::rules::GameConstant::SkinOfNumber(skin));
    return names;
}

std::map<std::string, float> CreatureSkeleton::AnimationDurations() {
    // Every prefix the rules can produce: the 30 skins' own, and the one used outside the table.
    std::map<std::string, float> durations;
    for (CreatureState state : {CreatureState::Idle, CreatureState::Run, CreatureState::Die,
                                CreatureState::Attack, CreatureState::Attack2}) {
        const std::string_view name = CreatureAnimation::NameOf(state);
        // Goes one step past the table at both ends to catch the prefix used there. Numbers that
        // share a prefix write the same key again with the same duration.
        for (int skin = 0; skin <= CreatureLooks::kSkins + 1; ++skin)
            durations[game::rules::GameConstant::GetSkinBoss(skin, name)] =
                CreatureAnimation::Duration(state);
    }
    return durations;
}

// The base class is initialised before library_, so the lambda has copied the pointer by the time
// it is moved into the member. Both then own the library.
CreatureSkeletonData::CreatureSkeletonData(std::shared_ptr<CreatureLibrary> library)
    : SkeletonData(
          CreatureSkeleton::SkinNames(), CreatureSkeleton::AnimationDurations(),
          [library](Painter& painter, const SkeletonPose& pose, Rect rect) {
              library->Draw(painter, pose, rect);
          },
          CreatureSkeleton::kWorldSize),
      library_(std::move(library)) {}

// Numbers outside the table are ignored.
void CreatureSkeletonData::PrepareSkin(int skin) {
    if (skin >= 1 && skin <= CreatureLooks::kSkins) library_->Skin(skin);
}

bool CreatureSkeletonData::IsPrepared(int skin) const {
    return skin >= 1 && skin <= CreatureLooks::kSkins && library_->IsRendered(skin);
}

// Each call creates a separate library, so share the returned data; a second call would render its
// skins anew.
std::shared_ptr<CreatureSkeletonData> CreatureSkeleton::MakeData() {
    return std::make_shared<CreatureSkeletonData>(std::make_shared<CreatureLibrary>());
}

void CreatureSkeleton::DrawPortrait(ArtCanvas& canvas, int skin, Rect box) {
    const CreatureModel model = CreatureModel::Build(CreatureLooks::Of(skin));
    const PortraitFrame frame = FrameOf(model.look());
    canvas.Save();
    canvas.Translate(box.Center());
    // Only the box's width sets the scale: a bowl with a half side of 150 in a box 300 wide is
    // drawn at scale 1.
    canvas.Scale(box.width / (2 * frame.halfSide));
    canvas.Translate(frame.centre * -1);
    // One face is enough for a still picture, so the other expressions are skipped.
    for (const CreaturePart& part : model.parts())
        if (!part.expression || *part.expression == Expression::Normal) part.draw(canvas);
    canvas.Restore();
}

// Accepts the prefix followed by a whole number and nothing more. "lv", "lv7x" and "lv0" all give
// 1, so the result can be used as a skin number without another check.
int CreatureSkeleton::SkinNumber(const std::string& skin) {
    int number = 0;
    if (skin.size() <= kSkinPrefix.size() || skin.compare(0, kSkinPrefix.size(), kSkinPrefix) != 0) return 1;
    const char* first = skin.data() + kSkinPrefix.size();
    const auto [end, error] = std::from_chars(first, skin.data() + skin.size(), number);
    // Comparing end with the end of the name rejects trailing characters; the error code catches
    // missing digits and numbers too large for an int.
    if (error != std::errc() || end != skin.data() + skin.size() || number < 1 ||
        number > CreatureLooks::kSkins)
        return 1;
    return number;
}

}  // namespace content::art
