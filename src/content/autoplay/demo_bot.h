#pragma once
// The autoplay demo's player. It walks the flow from the home screen into a run and back, as many
// runs as asked, then ends the program with a summary line. It plays as a person does, through the
// pointer alone: a button is a press and a release on its rectangle on screen, after a short look at
// each screen (real time, so it works while the game is paused). The run's popups (start options,
// level-up choice, lose and result) it answers through a PopupPlayer, its finger off the play field
// while one is open; the PopupPlayer also leaves any popup it never asked for, at home or in a run.
// In a run it keeps a finger on the screen and moves it by the travel it wants the creature to make
// (the drag moves the creature by the finger's travel), steering by what the screen shows (see
// FieldView and SteerStep; a SceneIndex keeps what it looks for at hand, so that looking never walks
// the scenes); when the finger would leave the screen it lifts it and puts it down again on the
// creature, or beside it when the interface is there (a press on a button of the HUD would click
// it). While a video covers the game it keeps the finger off the screen. Without a pointer to drive
// (none was given) it plays nothing and only watches the flow.
//
// A RunRecorder on the same object gathers each run's figures; each finished run is appended to the
// report file (one JSON line), when one was asked for, and the summary adds them up.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "content/autoplay/field_view.h"
#include "content/autoplay/popup_player.h"
#include "content/autoplay/run_report.h"
#include "content/autoplay/scene_index.h"
#include "framework/scene_name.h"
#include "platform/core/component.h"
#include "platform/input/input.h"

namespace content::autoplay {

class RunRecorder;

// What the program asks of the bot.
struct DemoBotOptions {
    std::uint64_t seed = 0;             // the run's seed, for the report
    int runs = 1;                       // runs it plays before the demo ends
    std::filesystem::path reportFile;   // it appends a line per run; empty: none
    std::function<void()> requestQuit;  // ends the program after the current frame
    // Sets the pointer for the next frame, through the backend's own input (empty: it only watches).
    std::function<void(const platform::PointerState&)> queuePointer;
};

class DemoBot : public platform::Component {
public:
    static constexpr float kLookSeconds = PopupPlayer::kLookSeconds;  // before pressing anything on a new screen
    // How close to the screen's border the finger may come before it is lifted, in pixels.
    static constexpr float kFingerBorderPixels = 40;

    explicit DemoBot(DemoBotOptions options);
    void OnCreate() override;
    void Update() override;

    int runsPlayed() const { return runsPlayed_; }

private:
    // Presses and releases the named interactable button at its rectangle's centre; false when it
    // is not on screen.
    bool Click(std::string_view buttonName);
    void Play();
    void LiftFinger();
    void Queue(const platform::PointerState& pointer);
    void StartRun();
    void EndRun();
    void Finish();

    DemoBotOptions options_;
    SceneIndex sceneIndex_;  // declared before the popup player, which reads it
    PopupPlayer popups_;
    RunRecorder* recorder_ = nullptr;
    game::framework::SceneName seenScene_ = game::framework::SceneName::None;
    float arrivedAt_ = 0;
    int runsPlayed_ = 0;
    bool finished_ = false;
    // The finger in a run: where it is on screen, and whether it touches.
    platform::Vector2 finger_;
    bool touching_ = false;
    FieldView view_;
    RunTotals totals_;
};

}  // namespace content::autoplay
