#pragma once
// A run's end as the gameplay scene holds it: the service controller over fake services (rewarded
// advertisements watched, held back or granted at once), the camera with its controller, a popup
// canvas with the lose and result popups built by their layouts, and the creature. It records
// what the popups publish: coin payments with the real time they came at, and leaderboard requests.
#include <string_view>
#include <vector>

#include "content/art/register_art.h"
#include "content/scenes/lose_popup_layout.h"
#include "content/scenes/result_popup_layout.h"
#include "framework/game_manager.h"
#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "framework/message_system.h"
#include "platform/render/camera.h"
#include "platform/core/object.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "playfield/camera_controller.h"
#include "playfield/player/player.h"
#include "services/service_scene.h"
#include "support/ui_driver.h"
#include "ui/base/popup_base.h"
#include "ui/popups/lose_popup.h"
#include "ui/popups/result_popup.h"

namespace ui_popups_test {

using game::framework::MessageKey;
using game::framework::MessageSystem;
using game::services::MasterControlState;
using testing_support::FakeAds;

struct Payment {
    float atRealSeconds;
    int coins;
};

class RunEndFixture : public services_test::ServiceScene {
protected:
    explicit RunEndFixture(MasterControlState state = MasterControlState::AdsProduction,
                           FakeAds::Mode adsMode = FakeAds::Mode::WatchThrough) {
        content::art::RegisterArt();
        ads->mode = adsMode;
        control = Build(state);
        analytics->WaitForCheck();
        {
            platform::BuildScope build;
            camera = platform::GameObject::Create("Main Camera")->AddComponent<platform::Camera>();
            platform::GameObject::Create("CameraController")
                ->AddComponent<game::playfield::CameraController>()
                ->MainCamera = camera->RefAs<platform::Camera>();
        }
        Step();
        {
            platform::BuildScope build;
            platform::GameObject* layer = platform::GameObject::Create("Popups");
            platform::ui::RectTransform::Of(*layer);
            layer->AddComponent<platform::ui::Canvas>()->SetWorldCamera(camera);
            content::scenes::BuildLosePopup(*layer);
            content::scenes::BuildResultPopup(*layer);
            lose = layer->FindChild("LosePopup")->GetComponent<game::ui::LosePopup>();
            result = layer->FindChild("ResultPopup")->GetComponent<game::ui::ResultPopup>();
            player = platform::GameObject::Create("Player")->AddComponent<game::playfield::Player>();
        }
        game::ui::PopupBase::SetPlayerMovementSwitch(
            [this](bool canMove) { player->control.isCanMove = canMove; });
        MessageSystem::StartListening(MessageKey::Player::PlayerUpdateCoin,
                                      game::framework::Listener::Of(this, &RunEndFixture::NotePayment));
        MessageSystem::StartListening(MessageKey::Popup::ShowRankingPopup,
                                      game::framework::Listener::Of(this, &RunEndFixture::NoteRanking));
        MessageSystem::StartListening(MessageKey::Popup::ShowSharePopup,
                                      game::framework::Listener::Of(this, &RunEndFixture::NoteShare));
        Step();
        player->InitPlayer(0);
    }
    ~RunEndFixture() override {
        MessageSystem::StopListening(MessageKey::Player::PlayerUpdateCoin,
                                     game::framework::Listener::Of(this, &RunEndFixture::NotePayment));
        MessageSystem::StopListening(MessageKey::Popup::ShowRankingPopup,
                                     game::framework::Listener::Of(this, &RunEndFixture::NoteRanking));
        MessageSystem::StopListening(MessageKey::Popup::ShowSharePopup,
                                     game::framework::Listener::Of(this, &RunEndFixture::NoteShare));
    }

    // The object of that name anywhere under `root`.
    static platform::GameObject* Named(platform::GameObject& root, std::string_view name) {
        if (root.name() == name) return &root;
        for (std::size_t i = 0; i < root.childCount(); ++i)
            if (platform::GameObject* found = Named(*root.GetChild(i), name)) return found;
        return nullptr;
    }
    platform::ui::Button& ButtonOf(game::ui::PopupBase& popup, std::string_view name) {
        return *Named(popup.gameObject(), name)->GetComponent<platform::ui::Button>();
    }
    // A press and a release on the button, through the pointer, as a player's tap.
    void Tap(game::ui::PopupBase& popup, std::string_view name) {
        testing_support::QueueClick(backend(),
                                    platform::ui::RectTransform::Of(ButtonOf(popup, name).gameObject()));
        Step(2);
    }
    bool Visible(game::ui::PopupBase& popup, std::string_view name) {
        return Named(popup.gameObject(), name)->activeInHierarchy();
    }
    // Dies and waits for the lose popup, which follows on real time.
    void Die() {
        player->PlayerDie();
        StepSeconds(game::playfield::Player::kLosePopupDelaySeconds + 0.05f);
    }
    // Waits out the lose popup's delayed "no thanks" and declines.
    void Decline() {
        StepSeconds(game::ui::PopupBase::kNoThanksDelaySeconds + 0.05f);
        Tap(*lose, content::scenes::kLoseNoThanksButton);
    }
    static game::framework::GameState State() { return game::framework::GameManager::Instance()->state; }

    void NotePayment(int coins) { payments.push_back({platform::Time::unscaledTime(), coins}); }
    void NoteRanking(bool updateRank) { rankings.push_back(updateRank); }
    void NoteShare() { ++shares; }

    game::services::MasterControl* control = nullptr;
    platform::Camera* camera = nullptr;
    game::ui::LosePopup* lose = nullptr;
    game::ui::ResultPopup* result = nullptr;
    game::playfield::Player* player = nullptr;
    std::vector<Payment> payments;
    std::vector<bool> rankings;
    int shares = 0;
};

}  // namespace ui_popups_test
