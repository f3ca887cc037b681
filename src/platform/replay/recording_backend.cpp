#include "platform/replay/recording_backend.h"

#include "platform/core/log.h"
#include "platform/render/screen.h"

namespace platform {

RecordingBackend::RecordingBackend(std::unique_ptr<Backend> inner) : inner_(std::move(inner)) {}

RecordingBackend::~RecordingBackend() = default;

bool RecordingBackend::Begin(const std::filesystem::path& file, ReplayHeader header) {
    header.screenWidth = Screen::width();
    header.screenHeight = Screen::height();
    writer_ = std::make_unique<ReplayWriter>(file, header);
    file_ = file;
    previous_ = BeforeFirstFrame(header);
    if (writer_->ok()) {
        LogInfo("recording the run into {}", file.string());
        return true;
    }
    LogError("cannot record into {}: the file cannot be written", file.string());
    writer_.reset();
    return false;
}

bool RecordingBackend::Close() {
    if (!writer_) return false;
    const bool written = writer_->Close(frames_, SnapshotStoredSettings());
    writer_.reset();
    if (written)
        LogInfo("recorded {} frames into {}", frames_, file_.string());
    else
        LogError("the recording in {} could not be written whole", file_.string());
    return written;
}

FrameEvents RecordingBackend::PollEvents() {
    FrameEvents events = inner_->PollEvents();
    current_.frame = frames_;
    current_.events = events;
    current_.screenWidth = Screen::width();
    current_.screenHeight = Screen::height();
    return events;
}

float RecordingBackend::FrameSeconds() {
    current_.seconds = inner_->FrameSeconds();
    return current_.seconds;
}

void RecordingBackend::EndOfFrame() {
    inner_->EndOfFrame();
    if (!writer_) return;
    writer_->WriteFrame(current_, previous_);
    previous_ = std::move(current_);
    current_ = {};
    ++frames_;
}

}  // namespace platform
