#include "content/scenes/gameplay_scene.h"

#include "content/art/art_paths.h"
#include "content/art/field_looks_ahead.h"
#include "content/art/level_label_style.h"
#include "content/art/looks_ahead.h"
#include "content/art/panels.h"
#include "content/art/player_marker.h"
#include "content/scenes/choose_start_popup_layout.h"
#include "content/scenes/coin_fly_layout.h"
#include "content/scenes/gameplay_hud_layout.h"
#include "content/scenes/level_up_popup_layout.h"
#include "content/scenes/lose_popup_layout.h"
#include "content/scenes/playfield_templates.h"
#include "content/scenes/ranking_popup_layout.h"
#include "content/scenes/result_popup_layout.h"
#include "content/scenes/scene_kit.h"
#include "content/scenes/setting_popup_layout.h"
#include "content/scenes/share_popup_scene.h"
#include "framework/scene_name.h"
#include "playfield/boosters/booster_pool.h"
#include "playfield/camera_controller.h"
#include "playfield/director/gameplay_controller.h"
#include "playfield/monsters/monster_pool.h"
#include "playfield/play_field.h"
#include "playfield/player/life_bar.h"
#include "playfield/player/player.h"
#include "playfield/pools/effect_pool.h"
#include "platform/render/camera.h"
#include "platform/core/object.h"
#include "platform/core/object_template.h"
#include "platform/physics/physics.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/render/skeleton.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "rules/game_constant.h"
#include "ui/base/popup_base.h"
#include "ui/hud/gameplay_ui.h"
#include "ui/tutorial/tutorial.h"

namespace content::scenes {
namespace {
using art::ArtPaths;
using game::playfield::BoosterPool;
using game::playfield::CameraController;
using game::playfield::EffectPool;
using game::playfield::GameplayController;
using game::playfield::MonsterPool;
using game::playfield::PlayField;
using game::playfield::Player;
using game::rules::BoosterRate;
using game::rules::BoosterType;
using namespace platform;

constexpr int kBackgroundSorting = -100;  // behind every row of the field
constexpr int kOverlaySorting = 8;        // the booster overlays over the creature's body
// The interface from the bottom up: the HUD, the touch hint, the popups, and the coin fly, whose
// coins land on the coin panel while a popup shows it.
constexpr int kHudCanvasSorting = 10;
constexpr int kTutorialCanvasSorting = 50;
constexpr int kPopupsCanvasSorting = 100;
constexpr int kCoinFlyCanvasSorting = 150;

// The creature: a vertical capsule inside the drawn body's 1.8-unit box, so that the view's edge
// stops the body where it is drawn and contacts need real overlap.
constexpr Vector2 kCreatureColliderSize{0.9f, 1.4f};
constexpr float kDragSpeed = 1;
constexpr Vector3 kLabelPosition{0, 1.05f, 0};
constexpr Vector3 kLifeBarPosition{0, -1.05f, 0};
constexpr Vector3 kLifeBackupPosition{1.0f, -1.05f, 0};  // just right of the lives
constexpr float kLifeBackupScale = 0.25f;
constexpr float kShieldScale = 0.75f;

// Boosters that help while the creature is low on life: mostly a life, else a shield.
const std::vector<BoosterRate> kSavePackage{
    {BoosterType::LifeBooster, 70, 10},
    {BoosterType::ShieldBooster, 100, 10},
};
// Boosters reserved when a wave or the boss is announced: the ones that fight.
const std::vector<BoosterRate> kFightingPackage{
    {BoosterType::Boom, 35, 10},
    {BoosterType::MaxLevelBooster, 65, 10},
    {BoosterType::ShieldBooster, 100, 10},
};

constexpr ui::RectLayout kTutorialBubbleLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -420}, {640, 200}};
constexpr ui::RectLayout kTutorialTextLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, 0}};
constexpr ui::RectLayout kTutorialHandLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {40, -560}, {220, 260}};
constexpr float kTutorialFontSize = 56;

// The position and scale are relative to the parent. The scale applies to x and y, and z stays 1.
GameObject* Child(const char* name, GameObject* parent, Vector3 localPosition = {}, float scale = 1) {
    GameObject* child = GameObject::Create(name, parent);
    child->transform().SetLocalPosition(localPosition);
    child->transform().SetLocalScale({scale, scale, 1});
    return child;
}

// Returns the renderer because the background's is passed on to the camera controller and the
// director; the other callers ignore it.
SpriteRenderer* AddSprite(GameObject* object, std::string_view path, int sorting) {
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = Resources::Load<Sprite>(path);
    renderer->sortingOrder = sorting;
    return renderer;
}

// The overlay's object is left inactive, so whoever plays an animation on the returned view has to
// activate its object as well.
SkeletonAnimation* AddOverlay(const char* name, GameObject* parent) {
    GameObject* object = Child(name, parent);
    auto* view = object->AddComponent<SkeletonAnimation>();
    view->skeletonData = Resources::Load<SkeletonData>(ArtPaths::boosterOverlaySkeleton);
    view->sortingOrder = kOverlaySorting;
    object->SetActive(false);
    return view;
}

SpriteRenderer* BuildBackground() {
    GameObject* object = GameObject::Create("Map");
    return AddSprite(object, ArtPaths::playFieldBackground, kBackgroundSorting);
}

CameraController* BuildCameraController(SpriteRenderer* rink) {
    auto* controller = GameObject::Create("CameraController")->AddComponent<CameraController>();
    controller->rink = rink->RefAs<SpriteRenderer>();
    if (Camera* camera = Camera::main()) controller->MainCamera = camera->RefAs<Camera>();
    return controller;
}

// The three pools, filled into the run's field.
void BuildPools(PlayField& field) {
    GameObject* pools = GameObject::Create("Pools");
    field.monsterPool = Child("MonsterPool", pools)->AddComponent<MonsterPool>()->RefAs<MonsterPool>();
    auto* boosters = Child("BoosterPool", pools)->AddComponent<BoosterPool>();
    for (std::size_t kind = 0; kind < BoosterPool::kTemplateCount; ++kind)
        boosters->boosters[kind] =
            Resources::Load<ObjectTemplate>(BoosterTemplatePath(static_cast<BoosterType>(kind)));
    field.boosterPool = boosters->RefAs<BoosterPool>();
    field.effectPool = Child("EffectPool", pools)->AddComponent<EffectPool>()->RefAs<EffectPool>();
}

GameplayController* BuildDirector(SpriteRenderer* background) {
    auto* director = GameObject::Create("GameplayController")->AddComponent<GameplayController>();
    director->monster = Resources::Load<ObjectTemplate>(MonsterTemplatePath());
    director->mapBackground = background->RefAs<SpriteRenderer>();
    for (std::string_view path : ArtPaths::playFieldBackgrounds)
        director->maps.push_back(Resources::Load<Sprite>(path));
    auto* looksAhead = director->gameObject().AddComponent<art::FieldLooksAhead>();
    looksAhead->background = director->mapBackground;
    looksAhead->looks = director->maps;
    director->savePackage = kSavePackage;
    director->fightingPackage = kFightingPackage;
    return director;
}

void BuildLevelLabel(Player& player, GameObject* root) {
    GameObject* label = Child("Level", root, kLabelPosition);
    auto* text = Child("Text", label)->AddComponent<TextRenderer>();
    art::LevelLabelStyle::ApplyTo(*text);
    text->color = art::PlayerMarker::kColor;
    text->sortingOrder = kLevelLabelSorting;
    player.txtLevel = text;
}

void BuildLifeBar(Player& player, GameObject* root) {
    static_assert(art::Panels::kLifeSegments == Player::kMaxLife, "a segment for each life");
    GameObject* bar = Child("LifeBar", root, kLifeBarPosition);
    AddSprite(bar, ArtPaths::lifeBarBack, kLevelLabelSorting);
    auto* lifeBar = bar->AddComponent<game::playfield::LifeBar>();
    for (int life = 0; life < Player::kMaxLife; ++life) {
        const float x = art::Panels::LifeSegmentX(life) / Sprite::kDefaultPixelsPerUnit;
        GameObject* segment = Child("Segment", bar, {x, 0, 0});
        AddSprite(segment, ArtPaths::lifeSegment, kLevelLabelSorting + 1);
        lifeBar->segments.push_back(segment);
    }
    player.fill = lifeBar;

    GameObject* backup = Child("LifeBackup", root, kLifeBackupPosition, kLifeBackupScale);
    AddSprite(backup, ArtPaths::lifeBackup, kLevelLabelSorting + 2);
    backup->SetActive(false);
    player.lifeBackupIcon = backup;
}

Player* BuildPlayer() {
    GameObject* root = GameObject::Create("Player");
    auto* player = root->AddComponent<Player>();
    root->AddComponent<art::LooksAhead>()->player = player->RefAs<Player>();
    root->AddComponent<Rigidbody2D>();
    auto* collider = root->AddComponent<CapsuleCollider2D>();
    collider->size = kCreatureColliderSize;

    AddSprite(Child("Marker", root), ArtPaths::playerMarker, kPlayerMarkerSorting);
    GameObject* body = Child("Body", root);
    auto* view = body->AddComponent<SkeletonAnimation>();
    view->skeletonData = Resources::Load<SkeletonData>(ArtPaths::creatureSkeleton);
    view->SetSkin(game::rules::GameConstant::GetSkin(0));
    view->SetAnimation(0, game::rules::GameConstant::GetSkinName(0, "idle"), true);
    player->skeletonAnimation = view;

    player->control.capsuleCollider2D = collider;
    player->control.bodyView = body;
    player->control.meshRenderer = view;
    player->control.speed = kDragSpeed;
    player->showHitEffect = [] {
        if (auto* hud = game::ui::GameplayUI::instance.Get()) hud->ShowHitEffect();
    };

    player->healBoosterEffect = AddOverlay("Heal", root);
    player->expUpBoosterEffect = AddOverlay("ExpUp", root);
    player->fullLvBoosterEffect = AddOverlay("FullLv", root);
    GameObject* shield = Child("Shield", root, {}, kShieldScale);
    AddSprite(shield, ArtPaths::shieldBubble, kOverlaySorting);
    shield->SetActive(false);
    player->shieldBoosterEffect = shield;

    BuildLevelLabel(*player, root);
    BuildLifeBar(*player, root);
    return player;
}

void BuildTutorial() {
    ui::Canvas* canvas = MakeScreenCanvas("Tutorial Canvas", nullptr, kTutorialCanvasSorting);
    GameObject* root = &canvas->gameObject();
    auto* tutorial = root->AddComponent<game::ui::Tutorial>();
    GameObject* hint = &ui::RectTransform::Create("Hint", root, kStretched)->gameObject();
    ui::UIImage* bubble = MakeImage("Bubble", hint, ArtPaths::tutorialBubble, kTutorialBubbleLayout);
    bubble->raycastTarget = false;
    ui::UIText* text =
        MakeLabel("Text", &bubble->gameObject(), "Drag to move", kTutorialFontSize, kTutorialTextLayout);
    text->bold = true;
    text->color = kPanelInk;
    MakeImage("Hand", hint, ArtPaths::tutorialHand, kTutorialHandLayout)->raycastTarget = false;
    hint->SetActive(false);
    tutorial->tutorial = hint;
}

// The popups freeze the creature's drag while they are open.
void InstallPlayerMovementSwitch(Player& player) {
    game::ui::PopupBase::SetPlayerMovementSwitch([creature = player.RefAs<Player>()](bool canMove) {
        if (creature) creature->control.isCanMove = canMove;
    });
}

void BuildInterface(Player& player) {
    ui::Canvas* hud = MakeScreenCanvas("HUD", nullptr, kHudCanvasSorting);
    const HudFlyTargets flyTargets = BuildGameplayHud(hud->gameObject());
    BuildTutorial();
    ui::Canvas* popups = MakeScreenCanvas("Popups", nullptr, kPopupsCanvasSorting);
    GameObject& popupLayer = popups->gameObject();  // each popup builds under it
    BuildChooseStartPopup(popupLayer);
    BuildLevelUpPopup(popupLayer);
    BuildLosePopup(popupLayer);
    GameObject& result = BuildResultPopup(popupLayer);
    BuildSharePopup(popupLayer, &result);
    BuildRankingPopup(popupLayer);
    BuildSettingPopup(popupLayer, true);
    ui::Canvas* coinFly = MakeScreenCanvas("CoinFly", nullptr, kCoinFlyCanvasSorting);
    BuildCoinFly(coinFly->gameObject(), flyTargets);
    InstallPlayerMovementSwitch(player);
}

void BuildGameplay() {
    SpriteRenderer* background = BuildBackground();
    PlayField field;
    field.camera = BuildCameraController(background)->RefAs<CameraController>();
    BuildPools(field);
    GameplayController* director = BuildDirector(background);
    field.director = director->RefAs<GameplayController>();
    Player* player = BuildPlayer();
    field.player = player->RefAs<Player>();
    // The run's components meet here: each reaches the others through the field from now on.
    director->field = field;
    player->field = field;
    BuildInterface(*player);
}

}  // namespace

// Registration only stores the builder under the scene's name; no object is created until the
// scene manager calls it.
void RegisterGameplayScene() {
    SceneManager::Register(std::string(ToString(game::framework::SceneName::Gameplay)),
                           [](Scene&) { BuildGameplay(); });
}

}  // namespace content::scenes
