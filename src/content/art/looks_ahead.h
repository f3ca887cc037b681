#pragma once
// LooksAhead: in a window, has the creature skins that a run may soon show drawn ahead on the first
// scene's preparation queue, rather than all thirty from the start: those of the levels around the
// creature's own (the monsters the director sends range from a few levels below it to several
// above, and the creature grows into the next looks) and those of the bosses it may meet at the
// levels ahead of it. It queues them whenever the creature's level changes, each skin once. A
// headless run's queue makes nothing ahead, so there it does nothing, and every skin is drawn, if
// ever, when first shown. Main thread only.
#include <set>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/worker_thread.h"
#include "playfield/player/player.h"

namespace content::art {

// Where art is drawn ahead on worker threads, a window draws only the looks it will soon show and
// gives back those it will not. Where there are none (the browser's page) drawing ahead takes
// slices of the main thread's frames, and one look takes longer than a frame: there every look is
// drawn while the loading screen and home show, and kept.
inline constexpr bool kDrawsOnlyLooksSoonSeen = platform::kWorkerThreads;

class LooksAhead : public platform::Component {
public:
    // The display levels around the creature's that are drawn ahead: the lowest level an ordinary
    // monster, a wave or a special one is drawn at, and the highest a threat or a head start reaches.
    static constexpr int kLevelsBelow = 3;
    static constexpr int kLevelsAbove = 6;

    platform::Ref<game::playfield::Player> player;

    // The skin numbers (1 to 30) to have ready while the creature is at 0-based `level`, each once.
    static std::set<int> SkinsAround(int level);
    // The skins to draw ahead at launch: those around the first level, or every one.
    static std::set<int> FirstSkins();

    void Update() override;

private:
    int preparedFor_ = -1;
    std::set<int> queued_;
};

}  // namespace content::art
