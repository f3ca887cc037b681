// The names other systems see: keys of the stored settings (what a saved game holds), the events of
// the message bus and the names sent to analytics. Renaming one silently orphans saved data or breaks
// a dashboard, so each is pinned here against its literal text, written out rather than taken from
// the constant under test.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "framework/message_key.h"
#include "save/key_utils.h"
#include "services/tracking.h"

namespace {

using game::save::KeyUtils;
using game::framework::MessageKey;
using game::services::Tracking;

// One row of the table: a constant as the program uses it, beside the text it must have. Both are
// views, so a row copies no characters; the literals live as long as the program.
struct Name {
    // A view and not a plain pointer, because EXPECT_EQ on two char pointers compares addresses,
    // and equal literals may or may not share one.
    std::string_view constant;
    // A failing row means that the text seen outside the program has changed, even if all the code
    // still agrees because it goes through the constant. Editing this side makes the test pass but
    // does not bring back data saved under the old key.
    std::string_view literal;
};

TEST(LiteralNames, StoredKeysEventNamesAndAnalyticsNamesAreTheirOwnText) {
    const std::vector<Name> names = {
        // Stored settings.
        {KeyUtils::SettingData, "KeyUtils.SettingData"},
        {KeyUtils::PlayerData, "KeyUtils.PlayerData"},
        {KeyUtils::RankingData, "KeyUtils.RankingData"},
        {KeyUtils::PlayerCountry, "KeyUtils.PlayerCountry"},
        {KeyUtils::PlayerName, "KeyUtils.PlayerName"},
        {KeyUtils::TutorialEnable, "TutorialEnable"},
        {KeyUtils::Rate, "Rate"},
        {KeyUtils::TroasCache, "TroasCache"},
        {KeyUtils::UserConsent, "userConsent"},
        {KeyUtils::DidGDPR, "DidGDPR"},
        // The message bus.
        {MessageKey::Player::PlayerUpdateExp.name(), "Player.PlayerUpdateExp"},
        {MessageKey::Player::PlayerClickUseBooster.name(), "Player.PlayerClickUseBooster"},
        {MessageKey::Player::PlayerUpdateCoin.name(), "Player.PlayerUpdateCoin"},
        {MessageKey::GameUI::UpdateAvatarIcon.name(), "GameUI.UpdateAvatarIcon"},
        {MessageKey::GameUI::ShowWarningPanel.name(), "GameUI.ShowWarningPanel"},
        {MessageKey::Popup::ShowSettingPopup.name(), "Popup.ShowSettingPopup"},
        {MessageKey::Popup::ShowRankingPopup.name(), "Popup.ShowRankingPopup"},
        {MessageKey::Popup::ShowLevelStartPopup.name(), "Popup.ShowLevelStartPopup"},
        {MessageKey::Popup::ShowLevelUpPopup.name(), "Popup.ShowLevelUpPopup"},
        {MessageKey::Popup::ShowLosePopup.name(), "Popup.ShowLosePopup"},
        {MessageKey::Popup::ShowResultPopup.name(), "Popup.ShowResultPopup"},
        {MessageKey::Popup::ShowBottomNotifyPopup.name(), "Popup.ShowBottomNotifyPopup"},
        {MessageKey::Popup::ShowSharePopup.name(), "Popup.ShowSharePopup"},
        {MessageKey::Popup::HideSettingPopup.name(), "Popup.HideSettingPopup"},
        {MessageKey::Popup::HideRankingPopup.name(), "Popup.HideRankingPopup"},
        {MessageKey::Popup::HideLevelStartPopup.name(), "Popup.HideLevelStartPopup"},
        {MessageKey::Popup::HideLevelUpPopup.name(), "Popup.HideLevelUpPopup"},
        {MessageKey::Popup::HideLosePopup.name(), "Popup.HideLosePopup"},
        {MessageKey::Popup::HideResultPopup.name(), "Popup.HideResultPopup"},
        {MessageKey::Popup::HideBottomNotifyPopup.name(), "Popup.HideBottomNotifyPopup"},
        {MessageKey::ProgressBooster::ShowOrUpdateComboProgress.name(),
         "ProgressBooster.ShowOrUpdateComboProgress"},
        {MessageKey::ProgressBooster::ShowShieldProgress.name(), "ProgressBooster.ShowShieldProgress"},
        {MessageKey::ProgressBooster::ShowLevelMaxProgress.name(), "ProgressBooster.ShowLevelMaxProgress"},
        {MessageKey::ProgressBooster::ShowButtonBooster.name(), "ProgressBooster.ShowButtonBooster"},
        {MessageKey::Utils::CheckApplicationPauseStatus.name(), "Utils.CheckApplicationPauseStatus"},
        {MessageKey::Utils::CheckBGM.name(), "Utils.CheckBGM"},
        {MessageKey::Utils::CheckApplicationFocusStatus.name(), "Utils.CheckApplicationFocusStatus"},
        {MessageKey::SceneManager::ShowLoading.name(), "SceneManager.ShowLoading"},
        {MessageKey::SceneManager::HideLoading.name(), "SceneManager.HideLoading"},
        {MessageKey::SceneManager::ChangeScene.name(), "SceneManager.ChangeScene"},
        {MessageKey::SceneManager::UnloadScene.name(), "SceneManager.UnloadScene"},
        {MessageKey::SceneManager::LoadSceneComplete.name(), "SceneManager.LoadSceneComplete"},
        // Analytics events and parameters.
        {Tracking::EventName::AdsReward, "Ads_reward"},
        {Tracking::EventName::Level, "Level"},
        {Tracking::EventName::LevelLose, "Level_Lose"},
        {Tracking::EventName::LevelEnd, "Level_End"},
        {Tracking::EventName::AdsRewardStart, "Ads_reward_start"},
        {Tracking::EventName::AdsRewardWin, "Ads_reward_win"},
        {Tracking::EventName::AdsRewardMore, "Ads_reward_more"},
        {Tracking::EventName::AdsRewardContinue, "Ads_reward_continue"},
        {Tracking::EventName::AdsRewardClickHeart, "Ads_reward_click_heart"},
        {Tracking::EventName::AdsRewardCollHeart, "Ads_reward_coll_heart"},
        {Tracking::EventName::AdsRewardClickCarry, "Ads_reward_click_carry"},
        {Tracking::EventName::AdsRewardCollCarry, "Ads_reward_coll_carry"},
        {Tracking::EventName::AdsRewardClickMax, "Ads_reward_click_max"},
        {Tracking::EventName::AdsRewardCollMax, "Ads_reward_coll_max"},
        {Tracking::EventName::AdsRewardClickExp, "Ads_reward_click_exp"},
        {Tracking::EventName::AdsRewardCollExp, "Ads_reward_coll_exp"},
        {Tracking::EventName::AdsRewardClickChest, "Ads_reward_click_chest"},
        {Tracking::EventName::AdsRewardCollChest, "Ads_reward_coll_chest"},
        {Tracking::EventName::AdsRewardClickBoom, "Ads_reward_click_boom"},
        {Tracking::EventName::AdsRewardCollBoom, "Ads_reward_coll_boom"},
        {Tracking::EventName::AdImpression, "ad_impression"},
        {Tracking::EventName::PaidAdImpression, "paid_ad_impression"},
        {Tracking::EventName::DailyAdsRevenue, "Daily_Ads_Revenue"},
        {Tracking::Param::pEleHeart, "pEle_Heart"},
        {Tracking::Param::pEleBoss, "pEle_Boss"},
        {Tracking::Param::pEleGra, "pEle_Gra"},
        {Tracking::Param::pLevel, "pLevel"},
        {Tracking::Param::paramWin, "paramWin"},
        {Tracking::Param::paramLose, "paramLose"},
        {Tracking::Param::pHeart, "pHeart"},
        {Tracking::Param::pBoss, "pBoss"},
        {Tracking::Param::pEnemy, "pEnemy"},
    };
    for (const Name& name : names) EXPECT_EQ(name.constant, name.literal);
}

}  // namespace
