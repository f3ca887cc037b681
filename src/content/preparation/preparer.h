#pragma once
// Preparer: the first scene's keeper of the preparation queue that Boot fills before the first
// frame (the music, then each screen's art in the order the screens come, the sound effects and the
// creature's skins). What the first frame does not need waits in the queue until that frame has
// been shown, and the preparer releases it then. It stops the queue when it goes (or when the
// application quits), so no worker outlives the game's objects.
//
// It also holds what waits for the background track: WhenMusicReady runs a task once the track is
// made. In a window the task waits for the worker, so no frame stalls; headless (where frames must
// come out the same every run) it runs at once, the load waiting for the track if need be, so the
// music always starts in the same frame. Where the queue has no workers (no worker threads: the
// browser's page) the preparer runs its jobs itself, a slice of each frame. Main thread only.
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "content/preparation/preparation_queue.h"
#include "platform/core/component.h"
#include "framework/scene_instance.h"

namespace content::preparation {

class Preparer : public platform::Component {
public:
    // The preparer of the first scene, claimed when it is created (a second one destroys its own
    // object); none before that and once it is destroyed.
    static inline game::framework::SceneInstance<Preparer> instance;

    // What the frames spend on the queue's jobs when there are no workers to run them: a slice of
    // about half a frame at 60 frames a second, at most once in each such frame of real time
    // (however many frames a fast fixed step runs in it). A job under way is finished, however
    // long it takes.
    static constexpr std::chrono::milliseconds kSliceOfFrame{8};
    static constexpr std::chrono::microseconds kFramePeriod{16'667};

    // `waitForWork`: run WhenMusicReady's tasks at once, waiting for the track (headless).
    // `isMusicMade`: true once the track is made (the sounds know).
    Preparer(std::shared_ptr<PreparationQueue> queue, bool waitForWork, std::function<bool()> isMusicMade);

    PreparationQueue& queue() { return *queue_; }
    // Runs `task` once the background track is made: now when it is, or when the waiting policy
    // above says so, else at the first frame after the worker is done.
    void WhenMusicReady(std::function<void()> task);

    void OnCreate() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    std::shared_ptr<PreparationQueue> queue_;
    bool waitForWork_;
    std::function<bool()> isMusicMade_;
    std::vector<std::function<void()>> waitingForMusic_;
    int updates_ = 0;  // counted up to the second
    std::chrono::steady_clock::time_point nextSlice_;
    bool allPrepared_ = false;
};

// Runs `task` when the music is ready, through the first scene's preparer when there is one (at
// once without one).
void WhenMusicReady(std::function<void()> task);

}  // namespace content::preparation
