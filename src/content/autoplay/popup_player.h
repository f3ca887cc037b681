#pragma once
// How the bot answers the run's popups, pressing their buttons as a person does (through the
// pointer, after a short look; real time, since the game is paused under them):
// - the start options: the head start on about one run in three (no thanks when no video can be
//   shown), level 1 otherwise;
// - the level-up choice: the coins offer when the balance pays its price, the video otherwise, and
//   no thanks when neither card has an offer or the video never comes;
// - the lose popup: one continue per run; at the second death, or when the video never comes, no
//   thanks;
// - the result popup: the multiplier on about one run in two, pressed at a moment of the sweep drawn
//   for the run; no thanks otherwise; first, on about one run in three, the share card: shared,
//   then closed once its buttons are back;
// - the leaderboard at the run's end: closed, which goes home, once its close button is back;
// - a popup it never asks for (the settings, which a stray press on the pause button opens, or one
//   it does not know): left after a glance, by the button Enter would press there (a close or a no
//   thanks), so that it is gone within a second.
// Its choices come from a generator of its own, seeded with the run's seed, so the same seed makes
// the same choices without touching the game's random draws. It sees the popups through the bot's
// SceneIndex, which the bot refreshes before each Update. Main thread only.
#include <cstdint>
#include <functional>
#include <random>
#include <string_view>

namespace content::autoplay {

class SceneIndex;

class PopupPlayer {
public:
    // Presses the named interactable button; false when it is not on screen (or not interactable).
    using Click = std::function<bool(std::string_view buttonName)>;

    static constexpr float kLookSeconds = 1.0f;
    // The glance at a popup it did not ask for before leaving it.
    static constexpr float kUnaskedLookSeconds = 0.5f;
    // Longer than a whole rewarded video: a popup still open after this never got its reward.
    static constexpr float kPatienceSeconds = 8.0f;
    static constexpr int kHeadStartOneIn = 3;
    static constexpr int kMultiplierOneIn = 2;
    static constexpr int kShareOneIn = 3;
    static constexpr float kLongestSweepWaitSeconds = 2.0f;
    // Between two presses: a press takes effect a frame or two later, and pressing again before the
    // popup has gone would land on whatever shows there next.
    static constexpr float kPressGapSeconds = 0.5f;

    enum class Popup { None, Start, LevelUp, Lose, Result, Share, Settings, Leaderboard, Unknown };

    PopupPlayer(std::uint64_t seed, const SceneIndex& scene, Click click);

    // Draws this run's choices.
    void BeginRun();
    // Answers the popup on screen, if any; `now` is real time. True while a popup is open (the
    // finger stays off the play field).
    bool Update(float now);

    // The popup on screen now, by its buttons; Unknown for one of a kind the bot does not play.
    Popup ShownPopup() const;

private:
    void AnswerStart(float onScreen);
    void AnswerLevelUp(float onScreen);
    void AnswerLose(float onScreen);
    void AnswerResult(float onScreen);
    void AnswerShare(float onScreen);
    // Presses the main button of the popup on top: the one Enter would press there.
    void Leave();
    // The popup's "no thanks" once it shows; also when a video asked for has not paid in time.
    void Decline(std::string_view noThanks, float onScreen);
    // Presses the button unless the last press is too recent.
    bool Press(std::string_view buttonName);

    std::mt19937_64 random_;
    const SceneIndex& sceneIndex_;
    Click click_;
    bool takeHeadStart_ = false;
    bool takeMultiplier_ = false;
    bool takeShare_ = false;
    bool shareAsked_ = false;  // the result's share button was pressed this run
    float multiplierPressSeconds_ = 0;
    int continuesAsked_ = 0;
    // This visit of the popup on screen.
    Popup popup_ = Popup::None;
    float shownAt_ = 0;
    bool asked_ = false;  // the popup's offer has been pressed
    float askedAt_ = 0;
    float now_ = 0;
    float lastPressAt_ = -kPressGapSeconds;
};

}  // namespace content::autoplay
