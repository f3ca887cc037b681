#pragma once
// SharePopup: the share card, opened by "Popup.ShowSharePopup". It shows the creature of the
// reached level, the level, how rare that level is among players, and a field for the player's
// name (stored under "KeyUtils.PlayerName" when an edit ends, shown literally, never as markup, of
// any length: the field cuts what does not fit with an ellipsis). The field's placeholder shows
// while the field is selected only, so it is never in the shared picture.
//
// Sharing hides the close button and the share controls, captures the finished frame as
// "sharedImage.png" in the cache folder and, once that file is written, hands it to the platform's
// share sheet. The sheet's closed notice brings the controls back, and the first successful share
// in this scene pays kShareReward coins with a coin-fly effect. It is that notice, not the resume
// notice that follows it, that ends a share: a platform may resume the application while its sheet
// is still up, and only the notice tells a failure. A capture that cannot be written, or a share
// that fails, brings the controls back, pays nothing and is logged.
//
// Wiring (editor values, set before the popup comes alive): the parts of PopupBase, `avatar`,
// `effect`, `txtLevel`, `txtContent`, `boxGetCointOpenShare`, `boxGetCoin`, `shareGroup`,
// `shareButton`, `inputName`, `placeholder`. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/time/routine.h"
#include "platform/services/share_sheet_client.h"
#include "ui/base/popup_base.h"

namespace platform::ui {
class Button;
class InputField;
class SkeletonGraphic;
class UIText;
}  // namespace platform::ui

namespace game::ui {

class SharePopup : public PopupBase {
public:
    static constexpr int kShareReward = 20;
    static constexpr int kFlyingCoins = 10;
    static constexpr float kCoinCollectDelaySeconds = 1.3f;  // real time, while the coins fly
    static constexpr float kSoundVolume = 0.5f;
    static constexpr std::string_view kImageFileName = "sharedImage.png";
    static constexpr std::string_view kSubject = "This is my score";
    static constexpr std::string_view kText = "share your score with your friends";

    platform::Ref<platform::ui::SkeletonGraphic> avatar;
    platform::Ref<platform::GameObject> effect;
    platform::Ref<platform::ui::UIText> txtLevel;
    platform::Ref<platform::ui::UIText> txtContent;
    platform::Ref<platform::ui::UIText> txtCombo;
    // Where the HUD's coin panel goes back to when the card closes: the result popup's content.
    platform::Ref<platform::GameObject> resultParent;
    platform::Ref<platform::GameObject> boxGetCointOpenShare;
    platform::Ref<platform::GameObject> boxGetCoin;
    platform::Ref<platform::GameObject> shareGroup;
    platform::Ref<platform::ui::Button> shareButton;
    platform::Ref<platform::ui::InputField> inputName;
    // Shown while `inputName` is selected.
    platform::Ref<platform::GameObject> placeholder;

    // A modal card over the finished run: the run stays paused while it is open, whoever opened it.
    SharePopup() { pausesGame = true; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Show() override;

    void SetupView();
    // The share of players said to reach the 0-based `level`, in whole percent.
    static int GetRateUserLevel(int level);
    static std::string RarityText(int level);
    void OnClickShare();
    void OnSelectInputName(bool isSelect);
    void EndInputName(const std::string& name);

    // A share has been started and its sheet has not reported back yet.
    bool isClickShare() const { return isClickShare_; }
    // The share reward has been granted in this scene.
    bool isTakeCoin() const { return isTakeCoin_; }

private:
    platform::Routine TakeScreenShotAndShare();
    // Once the capture is on disk (or failed to get there), in a later frame than the capture.
    void ShareWrittenPicture(const std::filesystem::path& file, bool written);
    void OnShareClosed(platform::services::ShareOutcome outcome);
    void BackFromShare(bool shared);
    platform::Routine PayShareReward();
    void Close();
    void ShowRewardHints(bool shown);

    bool isClickShare_ = false;
    bool isTakeCoin_ = false;
};

}  // namespace game::ui
