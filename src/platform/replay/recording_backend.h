#pragma once
// A backend that plays through another one and writes down, frame by frame, what that one reports
// (see replay_file.h): the events and real seconds of each frame, and the screen's size where it
// changed. Begin writes the header before the first frame; Close writes the closing line once the
// run is over. Between the two the frames go to the file as they end.
//
// Only what reaches the game through the backend is written. The rest of what a run takes from
// outside must follow the frames while recording: the services' clock (ServiceClock::FollowFrames)
// above all, so that their answers land on frames the recorded times decide.
#include <filesystem>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/replay/replay_file.h"

namespace platform {

class RecordingBackend final : public Backend {
public:
    explicit RecordingBackend(std::unique_ptr<Backend> inner);
    ~RecordingBackend() override;

    // Opens the file and writes the header (its screen size is the screen's now); false, with the
    // error logged, when the file cannot be written.
    bool Begin(const std::filesystem::path& file, ReplayHeader header);
    // The closing line: the frames run and the stored settings now. False, logged, when the file
    // could not be written whole.
    bool Close();
    int framesRecorded() const { return frames_; }
    Backend& inner() { return *inner_; }

    FrameEvents PollEvents() override;
    float FrameSeconds() override;
    void Draw() override { inner_->Draw(); }
    void EndOfFrame() override;

private:
    std::unique_ptr<Backend> inner_;
    std::unique_ptr<ReplayWriter> writer_;
    std::filesystem::path file_;
    ReplayFrame previous_;
    ReplayFrame current_;
    int frames_ = 0;
};

}  // namespace platform
