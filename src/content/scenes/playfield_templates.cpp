#include "content/scenes/playfield_templates.h"

#include <memory>

#include "content/art/art_paths.h"
#include "content/art/level_label_style.h"
#include "framework/path_utils.h"
#include "platform/core/object.h"
#include "platform/core/object_template.h"
#include "platform/physics/physics.h"
#include "platform/core/resources.h"
#include "platform/render/skeleton.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "playfield/boosters/booster.h"
#include "playfield/effects/effect_rotation.h"
#include "playfield/effects/sprite_frames.h"
#include "playfield/monsters/boss_skill.h"
#include "playfield/monsters/monster.h"
#include "playfield/pools/effect_type.h"
#include "ui/coin_fly/reward_effect.h"

namespace content::scenes {
namespace {
using art::ArtPaths;
using game::rules::BoosterType;
using namespace platform;

// ---- The monster ----
// The body's trigger: a circle inside the creature's 1.8-unit box, about the drawn body's width.
constexpr float kMonsterColliderRadius = 0.55f;
// The level label sits just above the body's box.
constexpr Vector3 kLabelPosition{0, 1.05f, 0};
// The attack area: the shock ring drawn 1.2 units wide at scale 1 (the boss grows it to 1.5), with a
// circle trigger of the same size.
constexpr float kBossAttackLookScale = 0.3f;
constexpr float kBossAttackRadius = 0.6f;

// ---- Boosters ----
constexpr float kBoosterColliderRadius = 0.5f;
constexpr float kBoosterBubbleScale = 0.45f;  // the 2.4-unit bubble drawn about 1.1 units wide
constexpr float kBoosterIconScale = 0.4f;     // the 2-unit icon drawn 0.8 units wide
constexpr float kBoosterRaysScale = 0.28f;    // the spinning rays behind it
constexpr float kAdMarkScale = 0.22f;
constexpr Vector3 kAdLeftPosition{-0.42f, -0.38f, 0};
constexpr Vector3 kAdRightPosition{0.42f, -0.38f, 0};
constexpr Color kRaysTint = Color::Hex(0xFFF3B0, 0.75f);

// ---- The kill effect ----
constexpr float kKillEffectScale = 0.6f;  // 2.56-unit frames drawn about 1.5 units wide

SpriteRenderer* AddSprite(GameObject* object, std::string_view path, int sorting, Color tint = Color::White()) {
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = Resources::Load<Sprite>(path);
    renderer->sortingOrder = sorting;
    renderer->color = tint;
    return renderer;
}

GameObject* Child(const char* name, GameObject* parent, Vector3 localPosition = {}, float scale = 1) {
    GameObject* child = GameObject::Create(name, parent);
    child->transform().SetLocalPosition(localPosition);
    child->transform().SetLocalScale({scale, scale, 1});
    return child;
}

// Body, label and attack area are siblings under the root, so one of them can be hidden, moved or
// scaled without the others. The same recipe serves the boss, whose attack area is left inactive
// here.
GameObject* BuildMonster(GameObject* parent) {
    GameObject* root = GameObject::Create("Monster", parent);
    auto* monster = root->AddComponent<game::playfield::Monster>();
    root->AddComponent<CircleCollider2D>()->radius = kMonsterColliderRadius;

    GameObject* body = Child("Body", root);
    auto* view = body->AddComponent<SkeletonAnimation>();
    view->skeletonData = Resources::Load<SkeletonData>(ArtPaths::creatureSkeleton);
    monster->bodyView = body;
    monster->skeletonAnimation = view;

    // The holder carries the offset above the body and the text sits at its origin. The monster
    // gets both: the holder as its label, the renderer as its text.
    GameObject* label = Child("Level", root, kLabelPosition);
    auto* text = Child("Text", label)->AddComponent<TextRenderer>();
    art::LevelLabelStyle::ApplyTo(*text);
    text->sortingOrder = kLevelLabelSorting;
    monster->label = label;
    monster->txtLevel = text;

    GameObject* attack = Child("BossAttack", root);
    attack->AddComponent<game::playfield::BossSkill>();
    attack->AddComponent<CircleCollider2D>()->radius = kBossAttackRadius;
    // The 0.3 scale goes on the picture's own object. On the attack object it would shrink the
    // trigger too, from a radius of 0.6 to 0.18, and the ring would no longer match the area it
    // hits.
    AddSprite(Child("Look", attack, {}, kBossAttackLookScale), ArtPaths::bossAttack, kBossAttackSorting);
    attack->SetActive(false);
    monster->bossEffect = attack;
    return root;
}

GameObject* BuildBooster(BoosterType type, GameObject* parent) {
    GameObject* root = GameObject::Create(std::string(game::rules::ToString(type)), parent);
    auto* booster = root->AddComponent<game::playfield::Booster>();
    booster->boosterType = type;
    root->AddComponent<CircleCollider2D>()->radius = kBoosterColliderRadius;

    // Layers run back to front from kBoosterSorting = 20: rays at 20, bubble at 21, icon at 22 and
    // both advertisement marks at 23. They stay under the level labels at 100.
    GameObject* rays = Child("Effect", root, {}, kBoosterRaysScale);
    AddSprite(rays, ArtPaths::rays, kBoosterSorting, kRaysTint);
    rays->AddComponent<game::playfield::EffectRotation>();
    booster->effect = rays;
    AddSprite(Child("Bubble", root, {}, kBoosterBubbleScale), ArtPaths::boosterBubble, kBoosterSorting + 1);
    AddSprite(Child("Icon", root, {}, kBoosterIconScale), ArtPaths::BoosterIcon(type), kBoosterSorting + 2);
    GameObject* adsLeft = Child("AdsLeft", root, kAdLeftPosition, kAdMarkScale);
    AddSprite(adsLeft, ArtPaths::ad, kBoosterSorting + 3);
    GameObject* adsRight = Child("AdsRight", root, kAdRightPosition, kAdMarkScale);
    AddSprite(adsRight, ArtPaths::ad, kBoosterSorting + 3);
    booster->adsLeft = adsLeft;
    booster->adsRight = adsRight;
    // Looks the effect up at the moment of the call, so a booster can be built before the effect
    // exists; without one, nothing flies.
    booster->rewardFly = [](const GameObject& from, int target, int sprite) {
        if (auto* fly = game::ui::RewardEffect::Instance.Get()) fly->SetUp(1, from, true, target, 0, sprite);
    };
    return root;
}

GameObject* BuildKillEffect(GameObject* parent) {
    GameObject* root = GameObject::Create("KillEffect", parent);
    GameObject* look = Child("Look", root, {}, kKillEffectScale);
    auto* frames = look->AddComponent<game::playfield::SpriteFrames>();
    frames->spriteRenderer = AddSprite(look, ArtPaths::KillEffectFrame(0), kKillEffectSorting);
    for (int i = 0; i < ArtPaths::kKillEffectFrames; ++i)
        frames->frames.push_back(Resources::Load<Sprite>(ArtPaths::KillEffectFrame(i)));
    frames->seconds = ArtPaths::kKillEffectSeconds;
    return root;
}

// The template is made once and the loader keeps it alive through its shared pointer, so repeated
// loads of the path return the same object.
void RegisterTemplate(const std::string& path, ObjectTemplate::Recipe recipe) {
    auto made = std::make_shared<ObjectTemplate>(path, std::move(recipe));
    Resources::Register(path, [made] { return made; });
}
}  // namespace

// Registration uses this same function, so code that loads a booster through it cannot drift from
// the registered name. The kind's name is also what BuildBooster calls the object.
std::string BoosterTemplatePath(BoosterType type) {
    return std::string(game::framework::PathUtils::booster) + std::string(game::rules::ToString(type));
}

std::string MonsterTemplatePath() {
    return std::string(game::framework::PathUtils::monster) +
           std::string(game::playfield::ToString(game::playfield::MonsterType::Monster));
}

std::string KillEffectTemplatePath() {
    return std::string(game::framework::PathUtils::effect) +
           std::string(game::playfield::ToString(game::playfield::EffectType::KillEffect));
}

void RegisterPlayfieldTemplates() {
    RegisterTemplate(MonsterTemplatePath(), BuildMonster);
    // None serves as the end mark: the kinds must run without gaps from 0 up to it. A kind placed
    // before None is registered with no change here, one placed after it is not.
    for (int kind = 0; kind < static_cast<int>(BoosterType::None); ++kind) {
        const auto type = static_cast<BoosterType>(kind);
        // The kind is captured by value, since the recipe can run after this loop's variable is
        // gone.
        RegisterTemplate(BoosterTemplatePath(type), [type](GameObject* parent) { return BuildBooster(type, parent); });
    }
    RegisterTemplate(KillEffectTemplatePath(), BuildKillEffect);
}

}  // namespace content::scenes
