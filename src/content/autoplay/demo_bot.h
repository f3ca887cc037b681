#pragma once
// The autoplay demo's player: it walks the flow from the home screen into a run and back, as
// many runs as asked, then ends the program with a summary line. It presses the same buttons a
// player would, found by name, after a short look at each screen (real time, so it works while
// the game is paused). On every visit of the home screen it first takes the advertisement offer.
// In a run it holds one long drag that sweeps the creature round the field (through the backend's
// pointer, when it is given one) until the creature dies and the run returns home.
#include <string_view>

#include "content/boot.h"
#include "framework/scene_name.h"
#include "platform/component.h"

namespace content::autoplay {

class DemoBot : public platform::Component {
public:
    static constexpr float kLookSeconds = 1.0f;  // before pressing anything on a new screen
    // The sweep of the held drag, in screen pixels about the screen's centre.
    static constexpr float kSweepWidthPixels = 320, kSweepHeightPixels = 520;
    static constexpr float kSweepSpeedX = 0.9f, kSweepSpeedY = 0.55f;  // radians per second
    // Longer than a whole rewarded video, so an offer that can be shown is always watched through.
    static constexpr float kOfferPatienceSeconds = 8.0f;

    explicit DemoBot(BootOptions options) : options_(std::move(options)) {}
    void Update() override;

    int runsPlayed() const { return runsPlayed_; }

private:
    bool Press(std::string_view buttonName);
    // The pointer for the next frame of the run's drag: down at first, then held along the sweep.
    void HoldDrag(float secondsInRun);
    void Finish();

    BootOptions options_;
    game::framework::SceneName seenScene_ = game::framework::SceneName::None;
    float arrivedAt_ = 0;
    int runsPlayed_ = 0;
    bool offerTaken_ = false;
    bool dragging_ = false;
    bool finished_ = false;
};

}  // namespace content::autoplay
