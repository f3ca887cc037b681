#include "ui/share/share_popup.h"

#include <fmt/format.h>

#include <cstdint>

#include "audio/sound_manager.h"
#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/storage/paths.h"
#include "platform/storage/player_prefs.h"
#include "platform/services/picture_files.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_text.h"
#include "playfield/player/player.h"
#include "rules/game_constant.h"
#include "save/key_utils.h"
#include "ui/coin_fly/reward_effect.h"
#include "ui/hud/gameplay_ui.h"

namespace game::ui {
namespace {
using framework::Listener;
using framework::MessageKey;
using framework::MessageSystem;

// Rarity bands by displayed level: the first ten levels, the levels up to 48, and beyond.
constexpr int kFirstBandTop = 10, kSecondBandTop = 48;
// In the first two bands the 0-based level is subtracted from the base; kRarest is a flat value
// for everything beyond.
constexpr int kFirstBandBase = 100, kSecondBandBase = 50, kRarest = 1;

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void SharePopup::OnCreate() {
    if (shareButton) shareButton->onClick.AddListener([this] { OnClickShare(); });
    if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
    if (inputName) {
        inputName->onSelect.AddListener([this] { OnSelectInputName(true); });
        inputName->onDeselect.AddListener([this] { OnSelectInputName(false); });
        inputName->onEndEdit.AddListener([this](const std::string& name) { EndInputName(name); });
    }
    OnSelectInputName(false);
}

// Subscribed whenever enabled rather than once when created, so that a popup whose object is
// switched off and on again still answers its event.
void SharePopup::OnEnable() {
    MessageSystem::StartListening(MessageKey::Popup::ShowSharePopup, Listener::Of(this, &SharePopup::Show));
}

void SharePopup::OnStart() {
    if (effect) EffectRotation(*effect);
}

void SharePopup::OnDisable() {
    MessageSystem::StopListening(MessageKey::Popup::ShowSharePopup, Listener::Of(this, &SharePopup::Show));
    PopupBase::OnDisable();
}

void SharePopup::Show() {
    PopupBase::Show();
    if (GameplayUI::instance && parent) GameplayUI::instance->SetNewParentCoinPanel(parent->transform());
    // Once the reward has been granted, the hints stay hidden however often the card is opened
    // again.
    ShowRewardHints(!isTakeCoin_);
    SetupView();
}

// The bands go by displayed level while the subtraction uses the 0-based one. Level 0 gives 100
// and level 9 (displayed 10) gives 91; level 10 drops to 50 - 10 = 40, and level 47 (displayed 48)
// gives 3. From level 48 on the result is 1. Raising kSecondBandTop past 50 without raising its
// base would give zero or less.
int SharePopup::GetRateUserLevel(int level) {
    const int displayed = level + 1;
    if (displayed <= kFirstBandTop) return kFirstBandBase - level;
    if (displayed <= kSecondBandTop) return kSecondBandBase - level;
    return kRarest;
}

std::string SharePopup::RarityText(int level) {
    return fmt::format("{}% of user reach this level", GetRateUserLevel(level));
}

void SharePopup::SetupView() {
    LE_ASSERT_MAIN_THREAD();
    const int level = playfield::Player::instance ? playfield::Player::instance->level : 0;
    const int displayed = level + 1;
    if (txtLevel) txtLevel->SetText(fmt::format("Level {}", displayed));
    if (avatar) {
        avatar->SetSkin(rules::GameConstant::GetSkin(level));
        avatar->SetToSetupPose();
        avatar->SetAnimation(0, rules::GameConstant::GetSkinName(level, "idle"), true);
    }
    if (txtContent) txtContent->SetText(RarityText(level));
    if (txtCombo) txtCombo->SetText(fmt::format("x{}", GameplayUI::instance ? GameplayUI::instance->BesterHit() : 0));
    if (inputName) inputName->SetTextWithoutNotify(platform::PlayerPrefs::GetString(save::KeyUtils::PlayerName));
}

void SharePopup::OnSelectInputName(bool isSelect) {
    SetActive(placeholder, isSelect);
}

void SharePopup::EndInputName(const std::string& name) {
    LE_ASSERT_MAIN_THREAD();
    platform::PlayerPrefs::SetString(save::KeyUtils::PlayerName, name);
}

void SharePopup::OnClickShare() {
    LE_ASSERT_MAIN_THREAD();
    if (isClickShare_) return;
    audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_BUTTON, kSoundVolume);
    // An edit under way ends first: neither its caret nor the placeholder goes into the picture.
    if (inputName) inputName->Deselect();
    if (closeButton) closeButton->gameObject().SetActive(false);
    SetActive(shareGroup, false);
    if (GameplayUI::instance) GameplayUI::instance->ActiveCurrentCointPanel(false);
    isClickShare_ = true;
    StartRoutine(TakeScreenShotAndShare());
}

platform::Routine SharePopup::TakeScreenShotAndShare() {
    // After this frame's drawing, which no longer has the hidden controls in it. At most the pixels
    // are read in this frame: the picture is encoded and written off it.
    co_await platform::EndOfFrame{};
    auto file = platform::Paths::CacheFolder() / kImageFileName;
    platform::services::PictureFiles::WriteScreen(
        file, [popup = RefAs<SharePopup>(), file](bool written) {
            if (popup) popup->ShareWrittenPicture(file, written);
        });
}

void SharePopup::ShareWrittenPicture(const std::filesystem::path& file, bool written) {
    if (!isClickShare_) return;
    if (!written) {
        platform::LogError("share: the screen capture could not be written to {}; nothing shared", file.string());
        BackFromShare(false);
        return;
    }
    ShowRewardHints(false);
    platform::services::Services::ShareSheet().Share(
        {file, std::string(kSubject), std::string(kText)},
        [popup = RefAs<SharePopup>()](platform::services::ShareOutcome outcome) {
            if (popup) popup->OnShareClosed(outcome);
        });
}

void SharePopup::OnShareClosed(platform::services::ShareOutcome outcome) {
    // A report that comes when no share is running, such as a second one for the same share, is
    // dropped here and so can't pay.
    if (!isClickShare_) return;
    const bool shared = outcome == platform::services::ShareOutcome::Closed;
    if (!shared) platform::LogError("share: the share sheet failed; the card pays nothing");
    BackFromShare(shared);
}

// Both endings of a share meet here. The flag is cleared and the controls return whatever the
// outcome; the payment follows only for a successful share while no reward has been granted.
void SharePopup::BackFromShare(bool shared) {
    isClickShare_ = false;
    if (closeButton) closeButton->gameObject().SetActive(true);
    SetActive(shareGroup, true);
    if (GameplayUI::instance) GameplayUI::instance->ActiveCurrentCointPanel(true);
    if (!shared) {
        ShowRewardHints(!isTakeCoin_);
        return;
    }
    if (isTakeCoin_) return;
    // Set before the routine starts, not when the coins arrive, so another share finished during
    // the 1.3 seconds of flight pays nothing more.
    isTakeCoin_ = true;
    StartRoutine(PayShareReward());
}

platform::Routine SharePopup::PayShareReward() {
    if (RewardEffect::Instance && boxGetCoin) RewardEffect::Instance->SetUp(kFlyingCoins, *boxGetCoin, true);
    // Waits in real time because this popup pauses the game, and a wait in game time would not run
    // out.
    co_await platform::WaitForSecondsRealtime{kCoinCollectDelaySeconds};
    audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_COINCOLLECT, kSoundVolume);
    MessageSystem::TriggerEvent(MessageKey::Player::PlayerUpdateCoin, std::int32_t{kShareReward});
}

void SharePopup::Close() {
    audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_BUTTON, kSoundVolume);
    // Moves the coin panel back to the result popup's content before hiding, undoing the move made
    // in Show; otherwise it would stay attached to the hidden card.
    if (GameplayUI::instance && resultParent) GameplayUI::instance->SetNewParentCoinPanel(resultParent->transform());
    Hide();
}

void SharePopup::ShowRewardHints(bool shown) {
    SetActive(boxGetCointOpenShare, shown);
    SetActive(boxGetCoin, shown);
}

}  // namespace game::ui
