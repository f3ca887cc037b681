// The leaderboard popup as the scenes build it: the climb at the end of a run (on real time, under a
// paused game), the run's kills counted once, the board at the player's place from home, closing,
// and the flag picker.
#include "ui/leaderboard/ranking_popup.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/art/register_art.h"
#include "content/rank_datas.h"
#include "content/scenes/ranking_popup_layout.h"
#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "framework/scene_name.h"
#include "leaderboard/ranking_save_load_data.h"
#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "platform/core/scene.h"
#include "platform/render/renderer.h"
#include "platform/storage/memory_settings_store.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"
#include "platform/tween/tween_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "playfield/player/player.h"
#include "save/key_utils.h"
#include "save/player_country_data.h"
#include "support/engine_fixture.h"
#include "support/recording_painter.h"
#include "support/ui_driver.h"
#include "ui/leaderboard/country_view.h"
#include "ui/leaderboard/rank_view.h"

namespace ui_test {
namespace {
using game::framework::MessageKey;
using game::framework::MessageSystem;
using game::framework::SceneName;
using game::ui::RankingPopup;
using game::ui::RankView;
using platform::GameObject;

// Counts the writes of each key, so a test can tell the board was saved once.
class CountingStore final : public platform::SettingsStore {
public:
    explicit CountingStore(std::map<std::string, int, std::less<>>& writes) : writes_(writes) {}

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : values_) keys.push_back(key);
        return keys;
    }

private:
    const Value* Find(std::string_view key) const override {
        const auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    void Write(std::string_view key, Value value) override {
        ++writes_[std::string(key)];
        values_.insert_or_assign(std::string(key), std::move(value));
    }
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, int, std::less<>>& writes_;
};

struct SceneRequests {
    SceneRequests() {
        MessageSystem::StartListening(MessageKey::SceneManager::ChangeScene,
                                      game::framework::Listener::Of(this, &SceneRequests::Note));
    }
    ~SceneRequests() {
        MessageSystem::StopListening(MessageKey::SceneManager::ChangeScene,
                                     game::framework::Listener::Of(this, &SceneRequests::Note));
    }
    void Note(SceneName scene) { asked.push_back(scene); }
    std::vector<SceneName> asked;
};

// Ends well after the climb: its start delay, the scroll, the shrink and the close button's delay.
constexpr float kWholeClimbSeconds = RankingPopup::kClimbDelaySeconds + RankingPopup::kClimbSeconds +
                                     RankingPopup::kShrinkSeconds + RankingPopup::kCloseDelaySeconds + 0.1f;

class RankingPopupTest : public testing_support::EngineFixture {
protected:
    RankingPopupTest() {
        platform::PlayerPrefs::Install(std::make_unique<CountingStore>(writes));
        content::art::RegisterArt();
        content::RegisterRankViewDatas();
        platform::SceneManager::Register("First",
                                         [](platform::Scene&) { GameObject::Create("NoticeStrip"); });
        for (SceneName scene : {SceneName::Gameplay, SceneName::Menu})
            platform::SceneManager::Register(std::string(ToString(scene)), [scene](platform::Scene&) {
                auto* canvas = GameObject::Create("Popups")->AddComponent<platform::ui::Canvas>();
                content::scenes::BuildRankingPopup(canvas->gameObject());
                if (scene == SceneName::Gameplay)
                    GameObject::Create("Player")->AddComponent<game::playfield::Player>();
            });
    }

    // Loads the scene with the popup; the board is loaded (and a first board saved) by then.
    void Open(SceneName scene) {
        platform::SceneManager::LoadFirstScene("First");
        platform::SceneManager::LoadSceneAsync(ToString(scene));
        Step(2);
        popup = platform::FindObjectOfType<RankingPopup>();
        ASSERT_NE(popup, nullptr);
        writes.clear();
    }
    void SetKills(int kills) { game::playfield::Player::instance->kill = kills; }
    void AskForBoard(bool update) {
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowRankingPopup, update);
    }

    static GameObject* FindUnder(GameObject& object, std::string_view name) {
        if (object.name() == name) return &object;
        for (std::size_t i = 0; i < object.childCount(); ++i)
            if (GameObject* found = FindUnder(*object.GetChild(i), name)) return found;
        return nullptr;
    }
    GameObject* Find(std::string_view name) const {
        for (platform::Scene* scene : platform::SceneManager::LoadedScenes())
            for (const auto& root : scene->rootObjects())
                if (GameObject* found = FindUnder(*root, name)) return found;
        return nullptr;
    }
    RankView* Floating() const { return popup->userRankView.Get(); }
    platform::ui::Button* Close() const {
        return Find(content::scenes::kRankingCloseButton)->GetComponent<platform::ui::Button>();
    }
    RankView* ListRow(int index) const {
        for (auto* row : popup->listScroller->activeRows())
            if (row->dataIndex() == index) return dynamic_cast<RankView*>(row);
        return nullptr;
    }
    static platform::Vector2 Centre(const RankView& row) {
        return platform::ui::RectTransform::Of(row.gameObject()).screenRect().Center();
    }
    // Whether a row's parts are drawn (the rank label stands for all of them).
    static bool Drawn(const RankView& row) {
        return row.stt->gameObject().activeInHierarchy() && row.panel->enabled();
    }
    static bool InView(const RankingPopup& popup, const RankView& row) {
        const platform::Rect view =
            platform::ui::RectTransform::Of(popup.listScroller->gameObject()).screenRect();
        const platform::Rect r = platform::ui::RectTransform::Of(row.gameObject()).screenRect();
        return r.y >= view.y - 0.5f && r.y + r.height <= view.y + view.height + 0.5f;
    }
    int BoardWrites() const {
        const auto it = writes.find(game::save::KeyUtils::RankingData);
        return it == writes.end() ? 0 : it->second;
    }

    std::map<std::string, int, std::less<>> writes;
    RankingPopup* popup = nullptr;
};

struct ClimbCase {
    const char* name;
    // The kills of the run, from the first board's scores: the entry to tie with (-1: none, no kills).
    int tieWithIndex;
    int expectedIndex;  // -1: wherever the tie-breaking of equal scores puts a score of 0
};

class RankingClimb : public RankingPopupTest, public ::testing::WithParamInterface<ClimbCase> {};

TEST_P(RankingClimb, EndsWithThePlayersRowAtItsNewRankAndTheCloseButtonBack) {
    Open(SceneName::Gameplay);
    const auto& board = popup->board()->GetRankViewDatas();
    const int kills =
        GetParam().tieWithIndex < 0 ? 0 : board[static_cast<std::size_t>(GetParam().tieWithIndex)].score;
    const int oldIndex = popup->board()->GetPlayerRank();
    SetKills(kills);
    platform::Time::SetTimeScale(0);  // the climb plays on real time under a paused game

    AskForBoard(true);
    const int newIndex = popup->playerIndex();
    if (GetParam().expectedIndex >= 0) {
        EXPECT_EQ(newIndex, GetParam().expectedIndex);
    }
    EXPECT_EQ(game::framework::GameManager::Instance()->state, game::framework::GameState::Rank);
    EXPECT_EQ(BoardWrites(), 1);
    EXPECT_FALSE(Close()->interactable);
    ASSERT_TRUE(Floating()->gameObject().activeSelf());
    EXPECT_EQ(Floating()->stt->text(), "#" + std::to_string(newIndex + 1));
    EXPECT_EQ(Floating()->namePlayer->text(), "You");
    EXPECT_EQ(Floating()->txtScore->text(), std::to_string(kills));
    ASSERT_NE(ListRow(oldIndex), nullptr) << "the climb starts at the old place";

    StepSeconds(RankingPopup::kClimbDelaySeconds + RankingPopup::kClimbSeconds + 0.05f);
    RankView* row = ListRow(newIndex);
    ASSERT_NE(row, nullptr) << "the list has arrived at the new place";
    EXPECT_FALSE(Drawn(*row)) << "the list's own row stays blank while the floating row shows";
    if (newIndex <= RankingPopup::kLastIndexWithFullOffset) {
        EXPECT_NEAR(Centre(*Floating()).y, Centre(*row).y, 12)
            << "the floating row already stands on the row";
    }

    StepSeconds(kWholeClimbSeconds);
    row = ListRow(newIndex);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(Floating()->gameObject().activeSelf());
    EXPECT_TRUE(Drawn(*row));
    EXPECT_TRUE(InView(*popup, *row));
    EXPECT_EQ(row->stt->text(), "#" + std::to_string(newIndex + 1));
    EXPECT_EQ(row->namePlayer->text(), "You");
    EXPECT_EQ(row->panel->sprite, row->youPanel);
    EXPECT_NEAR(Centre(*Floating()).y, Centre(*row).y, 0.5f)
        << "the floating row settled onto the list's row";
    for (auto* other : popup->listScroller->activeRows())
        EXPECT_TRUE(Drawn(*dynamic_cast<RankView*>(other))) << other->dataIndex();
    EXPECT_TRUE(Close()->IsInteractable());
    EXPECT_FALSE(popup->isClimbing());
    EXPECT_EQ(BoardWrites(), 1);
    EXPECT_EQ(game::leaderboard::RankingSaveLoadData().GetPlayerScore(), kills);
    EXPECT_EQ(platform::Time::timeScale(), 0) << "the popup holds the pause until it closes";
}

INSTANTIATE_TEST_SUITE_P(Ranks, RankingClimb,
                         ::testing::Values(ClimbCase{"ToTheTop", 0, 0}, ClimbCase{"ToSecond", 1, 1},
                                           ClimbCase{"ToTheMiddle", 2500, 2500},
                                           ClimbCase{"NoKills", -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RankingPopupTest, ARunsKillsCountOnceHoweverOftenTheBoardIsAskedFor) {
    Open(SceneName::Gameplay);
    SetKills(40);
    AskForBoard(true);
    const int newIndex = popup->playerIndex();
    StepSeconds(0.5f);
    AskForBoard(true);  // while the climb plays: ignored
    EXPECT_TRUE(popup->isClimbing());
    StepSeconds(kWholeClimbSeconds);
    EXPECT_TRUE(Close()->IsInteractable()) << "the second request did not restart the climb";
    AskForBoard(true);  // after it: the board as it stands
    Step();
    EXPECT_FALSE(popup->isClimbing());
    EXPECT_FALSE(Floating()->gameObject().activeSelf());
    EXPECT_EQ(popup->playerIndex(), newIndex);
    EXPECT_EQ(BoardWrites(), 1);
    EXPECT_EQ(game::leaderboard::RankingSaveLoadData().GetPlayerScore(), 40);
}

TEST_F(RankingPopupTest, ClosingAtTheRunsEndStopsOnlyThisScenesTweensAndGoesHome) {
    Open(SceneName::Gameplay);
    GameObject* strip = Find("NoticeStrip");
    GameObject* player = &game::playfield::Player::instance->gameObject();
    platform::Tween notice = platform::Tweens::Move(strip->transform(), {0, 5, 0}, 3).SetUpdate(true);
    platform::Tween ofTheRun = platform::Tweens::Move(player->transform(), {0, 5, 0}, 3).SetUpdate(true);
    AskForBoard(true);
    ASSERT_EQ(platform::Time::timeScale(), 0);
    StepSeconds(kWholeClimbSeconds);
    SceneRequests requests;

    testing_support::QueueClick(backend(), platform::ui::RectTransform::Of(Close()->gameObject()));
    Step(3);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(requests.asked, std::vector<SceneName>{SceneName::Menu});
    EXPECT_TRUE(notice.IsActive()) << "the permanent scene's tweens play on";
    EXPECT_FALSE(ofTheRun.IsActive());
    EXPECT_EQ(platform::Time::timeScale(), 1);
    EXPECT_TRUE(game::framework::GameManager::Instance()->isCanShowRate);
    EXPECT_EQ(game::framework::GameManager::Instance()->state, game::framework::GameState::None);
}

TEST_F(RankingPopupTest, FromHomeTheBoardShowsAtThePlayersPlaceAndClosingOnlyHidesIt) {
    Open(SceneName::Menu);
    AskForBoard(false);
    Step();
    const int index = popup->board()->GetPlayerRank();
    EXPECT_EQ(index, 5000);
    EXPECT_FALSE(popup->isClimbing());
    EXPECT_TRUE(Close()->IsInteractable());
    EXPECT_EQ(platform::Time::timeScale(), 1) << "home is not paused";
    RankView* row = ListRow(index);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(InView(*popup, *row));
    EXPECT_EQ(row->namePlayer->text(), "You");
    EXPECT_FALSE(popup->scrollRect->vertical);
    EXPECT_EQ(BoardWrites(), 0);

    SceneRequests requests;
    testing_support::QueueClick(backend(), platform::ui::RectTransform::Of(Close()->gameObject()));
    Step(3);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(requests.asked.empty());
}

// Names come from the stored board, of any length and with any character: each stays on its row's
// one line, cut before the score.
TEST_F(RankingPopupTest, ANameOfAnyLengthStaysOnOneLineBeforeTheScore) {
    Open(SceneName::Menu);
    AskForBoard(false);
    Step();
    RankView* row = ListRow(popup->playerIndex() - 1);
    ASSERT_NE(row, nullptr);
    row->Init(5000, "Maximilian Alexander the Magnificent \U0001F600\U0001F600\nand a second line", 123456,
              nullptr);
    testing_support::RecordingPainter painter;
    platform::RenderFrame(painter, platform::Color::Black());
    const platform::Rect name = platform::ui::RectTransform::Of(row->namePlayer->gameObject()).screenRect();
    const platform::Rect score = platform::ui::RectTransform::Of(row->txtScore->gameObject()).screenRect();
    std::vector<testing_support::PaintCall> drawn;
    for (const auto& call : painter.Of(testing_support::PaintCall::Kind::DrawText))
        if (call.text.starts_with("Maxim") || call.text.find("line") != std::string::npos)
            drawn.push_back(call);
    ASSERT_EQ(drawn.size(), 1u) << "one line";
    EXPECT_TRUE(drawn[0].text.ends_with("\u2026")) << drawn[0].text;
    const float right = drawn[0].position.x + static_cast<float>(drawn[0].text.size()) *
                                                  testing_support::RecordingPainter::kGlyphWidth *
                                                  drawn[0].style.pixelSize;
    EXPECT_LE(right, name.x + name.width + 0.5f);
    EXPECT_LT(right, score.x);
    EXPECT_NEAR(drawn[0].position.y, name.y + name.height / 2, 0.5f) << "on the row, not below it";
}

TEST_F(RankingPopupTest, ThePickerWrapsStoresTheFlagAndThePlayersRowShowsIt) {
    Open(SceneName::Menu);
    AskForBoard(false);
    Step();
    auto* picker = platform::FindObjectOfType<game::ui::CountryView>();
    ASSERT_NE(picker, nullptr);
    const auto last = static_cast<game::save::Country>(popup->flags.size() - 1);
    struct Press {
        std::string_view button;
        game::save::Country expected;
    };
    const Press presses[] = {{content::scenes::kRankingFlagLeftButton, last},
                             {content::scenes::kRankingFlagRightButton, game::save::Country::VN},
                             {content::scenes::kRankingFlagRightButton, game::save::Country::EN}};
    for (const Press& press : presses) {
        testing_support::QueueClick(backend(), platform::ui::RectTransform::Of(*Find(press.button)));
        Step(3);
        EXPECT_EQ(picker->country(), press.expected);
        EXPECT_EQ(game::save::PlayerCountryData().GetCountry(), press.expected);
        RankView* row = ListRow(popup->playerIndex());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->flagUI->sprite, popup->flags[static_cast<std::size_t>(press.expected)]);
    }
    EXPECT_EQ(game::leaderboard::RankingSaveLoadData().GetPlayerCountry(), game::save::Country::VN)
        << "the board's own entry keeps its country";
}

}  // namespace
}  // namespace ui_test
