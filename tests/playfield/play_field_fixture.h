#pragma once
// The real play field: the "Gameplay" scene description loaded over a main camera and the service
// controller (over fake services, so analytics can be watched), with the art, the level table and
// the templates at their paths. Loading it opens the start options over the paused field; LoadRun
// also takes level 1 there, so that the run plays from its first frames, and puts the run's popups
// away, so that the field's rules play on without the pauses a level-up or a death would bring.
#include <memory>
#include <string>
#include <vector>

#include "content/art/register_art.h"
#include "content/level_table.h"
#include "content/scenes/gameplay_scene.h"
#include "content/scenes/playfield_templates.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/render/camera.h"
#include "platform/input/input.h"
#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "platform/core/scene.h"
#include "playfield/director/gameplay_controller.h"
#include "playfield/monsters/monster.h"
#include "playfield/player/player.h"
#include "services/service_scene.h"
#include "ui/popups/choose_start_popup.h"

namespace playfield_test {

class PlayFieldFixture : public services_test::ServiceScene {
protected:
    static constexpr float kCameraHalfHeight = 9.6f;

    PlayFieldFixture() {
        content::art::RegisterArt();
        content::RegisterGameLevelDatas();
        content::scenes::RegisterPlayfieldTemplates();
        content::scenes::RegisterGameplayScene();
        Build();
        analytics->WaitForCheck();
        platform::BuildScope build;
        platform::GameObject* cameraObject = platform::GameObject::Create("Main Camera");
        cameraObject->transform().SetLocalPosition({0, 0, -10});
        cameraObject->AddComponent<platform::Camera>()->orthographicSize = kCameraHalfHeight;
    }

    // Loads the field and runs its first frame.
    void LoadField() {
        platform::SceneManager::LoadSceneAsync("Gameplay");
        Step();
        player = game::playfield::Player::instance.Get();
        director = game::playfield::GameplayController::instance.Get();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(director, nullptr);
    }

    // Loads the field and starts the run at level 1, as a player declining the head start does.
    void LoadRun() {
        LoadField();
        auto* start = platform::FindObjectOfType<game::ui::ChooseStartPopup>();
        ASSERT_TRUE(start && start->IsShown()) << "the run's scene opens with the start options";
        start->OnClickHide();
        for (auto* popup : platform::FindObjectsOfType<game::ui::PopupBase>()) popup->gameObject().SetActive(false);
    }

    // The active monsters on the field, the boss included.
    static std::vector<game::playfield::Monster*> ActiveMonsters() {
        std::vector<game::playfield::Monster*> found;
        for (auto* m : platform::FindObjectsOfType<game::playfield::Monster>())
            if (!m->isDead) found.push_back(m);
        return found;
    }

    // Analytics events of that name sent so far.
    std::vector<testing_support::FakeAnalytics::Event> EventsNamed(const std::string& name) const {
        std::vector<testing_support::FakeAnalytics::Event> found;
        for (auto& event : analytics->events())
            if (event.name == name) found.push_back(event);
        return found;
    }

    // The pointer for the next frame, at a screen position in pixels.
    void Pointer(platform::Vector2 position, bool down, bool held, bool up) {
        backend().QueuePointer({down, held, up, position});
    }

    game::playfield::Player* player = nullptr;
    game::playfield::GameplayController* director = nullptr;
};

// Counts the triggers of an event with no arguments while it lives.
class EventCounter {
public:
    explicit EventCounter(const game::framework::Event<>& event) : event_(event) {
        game::framework::MessageSystem::StartListening(
            event_, game::framework::Listener::Of(this, &EventCounter::Note));
    }
    ~EventCounter() {
        game::framework::MessageSystem::StopListening(
            event_, game::framework::Listener::Of(this, &EventCounter::Note));
    }
    void Note() { ++count; }
    int count = 0;

private:
    game::framework::Event<> event_;
};

}  // namespace playfield_test
