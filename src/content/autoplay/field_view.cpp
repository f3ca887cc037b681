#include "content/autoplay/field_view.h"

#include <cmath>

#include "content/autoplay/scene_index.h"
#include "playfield/boosters/booster.h"
#include "playfield/camera_controller.h"
#include "playfield/monsters/monster.h"
#include "playfield/player/player.h"
#include "platform/render/camera.h"
#include "platform/core/object.h"
#include "platform/render/text_renderer.h"

namespace content::autoplay {
namespace {
// The drawn sizes of the templates at scale 1, world units.
constexpr float kMonsterRadius = 0.55f;
constexpr float kBoosterRadius = 0.5f;
// Unlabelled monsters drawn at least this large are the boss; smaller ones are far below the creature.
constexpr float kBossLooksAtLeast = 1.0f;

platform::Vector2 Flat(platform::Vector3 v) { return {v.x, v.y}; }

// What a monster looks like on screen: its label's colour, or its size when it shows none.
SeenThing::Kind MonsterKind(const game::playfield::Monster& monster, float drawnScale) {
    const platform::TextRenderer* label = monster.txtLevel;
    const bool labelShown = label && label->isActiveAndEnabled() && !label->text().empty();
    if (labelShown) return LabelShowsStronger(label->text()) ? SeenThing::Kind::Stronger : SeenThing::Kind::Edible;
    // Size decides only when no label can be read: a drawn scale of 1.2 makes a boss, while 0.4
    // reads as edible.
    return drawnScale >= kBossLooksAtLeast ? SeenThing::Kind::Boss : SeenThing::Kind::Edible;
}
}  // namespace

bool LabelShowsStronger(const std::string_view labelText) {
    return labelText.find("<color=red>") != std::string_view::npos;
}

void LookAtField(FieldView& view, const SceneIndex& scene) {
    view.things.clear();
    const auto* player = game::playfield::Player::instance.Get();
    const platform::Camera* camera = game::playfield::CameraController::instance
                                         ? game::playfield::CameraController::instance->Camera()
                                         : platform::Camera::main();
    view.creatureShown = player && player->gameObject().activeInHierarchy() && camera;
    if (!view.creatureShown) return;
    view.creature = Flat(player->transform().position());
    view.viewMin = Flat(camera->ViewportToWorldPoint({0, 0, 0}));
    view.viewMax = Flat(camera->ViewportToWorldPoint({1, 1, 0}));
    view.creatureOnScreen = Flat(camera->WorldToScreenPoint(player->transform().position()));
    const float screenHeight = Flat(camera->WorldToScreenPoint({0, view.viewMax.y, 0})).y -
                               Flat(camera->WorldToScreenPoint({0, view.viewMin.y, 0})).y;
    view.pixelsPerUnit = screenHeight / (view.viewMax.y - view.viewMin.y);
    scene.VisitField(
        [&view](const game::playfield::Monster& monster) {
            const float scale = std::abs(monster.transform().lossyScale().x);
            view.things.push_back(
                {MonsterKind(monster, scale), Flat(monster.transform().position()), kMonsterRadius * scale});
        },
        [&view](const game::playfield::Booster& booster) {
            view.things.push_back(
                {SeenThing::Kind::Booster, Flat(booster.transform().position()), kBoosterRadius});
        });
}

}  // namespace content::autoplay
