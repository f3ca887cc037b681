// Recording what a backend reports and playing it back: a session with uneven frames, pointer
// drags, keys, typed text, focus and pause notices, a resize and a quit comes out the same frame for
// frame; and the replay file, written and read back, or refused whole when it is not what it says.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/input/application_pause.h"
#include "platform/backend/headless/replay_backend.h"
#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/storage/player_prefs.h"
#include "platform/replay/recording_backend.h"
#include "platform/replay/replay_file.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"
#include "platform/ui/text_input.h"
#include "support/main_thread_contract.h"
#include "support/temp_folder.h"

namespace {

using platform::FrameEvents;
using platform::KeyboardState;
using platform::PointerState;
using platform::ui::TextInput;

// A window session as a backend reports it: frames of their own lengths, and a resize.
struct ScriptedFrame {
    float seconds;
    FrameEvents events;
    int screenWidth = 0;  // 0: unchanged
    int screenHeight = 0;
};

class ScriptedBackend : public platform::Backend {
public:
    explicit ScriptedBackend(std::deque<ScriptedFrame> frames) : frames_(std::move(frames)) {}
    FrameEvents PollEvents() override {
        current_ = frames_.empty() ? ScriptedFrame{1.0f / 60, {}} : frames_.front();
        if (!frames_.empty()) frames_.pop_front();
        if (current_.screenWidth > 0) platform::Screen::SetSize(current_.screenWidth, current_.screenHeight);
        return current_.events;
    }
    float FrameSeconds() override { return current_.seconds; }
    void Draw() override {}

private:
    std::deque<ScriptedFrame> frames_;
    ScriptedFrame current_{};
};

// What the game sees, frame by frame, as one line of text.
class Witness : public platform::Component {
public:
    std::vector<std::string>* seen = nullptr;
    void Update() override {
        const PointerState& p = platform::Input::pointer();
        std::string line = std::to_string(platform::Time::frameCount()) + " dt " +
                           std::to_string(platform::Time::unscaledDeltaTime()) + " pointer " +
                           std::to_string(p.down) + std::to_string(p.held) + std::to_string(p.up) + " " +
                           std::to_string(p.position.x) + "," + std::to_string(p.position.y) + " hover " +
                           std::to_string(p.hovering) + " esc " +
                           std::to_string(platform::Input::GetKeyDown(platform::Key::Escape)) +
                           std::to_string(platform::Input::GetKey(platform::Key::Escape)) + " screen " +
                           std::to_string(platform::Screen::width()) + "x" +
                           std::to_string(platform::Screen::height()) + notices_;
        for (const TextInput::Entry& entry : TextInput::Take())
            line += " typed " + std::to_string(static_cast<int>(entry.kind)) + entry.text;
        notices_.clear();
        seen->push_back(line);
        // The game writes as it goes: the closing line holds what it wrote.
        platform::PlayerPrefs::SetInt("frames seen", static_cast<int>(seen->size()));
    }
    void OnApplicationPause(bool paused) override { notices_ += paused ? " paused" : " resumed"; }
    void OnApplicationFocus(bool focused) override { notices_ += focused ? " focused" : " unfocused"; }

private:
    std::string notices_;
};

constexpr float kStep = 1.0f / 60;

std::deque<ScriptedFrame> WindowSession() {
    std::deque<ScriptedFrame> frames;
    auto frame = [&](float seconds) -> ScriptedFrame& {
        return frames.emplace_back(ScriptedFrame{seconds, {}});
    };
    frame(kStep);
    frame(0.021f).events.pointer = {true, true, false, {100, 200}};
    frame(kStep).events.pointer = {false, true, false, {130, 260}};
    frame(kStep).events.pointer = {false, true, false, {130, 260}};  // held still: a quiet frame
    frame(0.0331f).events.pointer = {false, false, true, {150, 300}, true};
    frame(kStep).events.pointer = {false, false, false, {150, 300}, true};  // hovering on: quiet
    ScriptedFrame& away = frame(kStep);
    away.events.focusChanges = {false};
    away.events.pauseChanges = {true};
    frame(0.1f);  // minimised frames come slowly
    ScriptedFrame& back = frame(kStep);
    back.events.focusChanges = {true};
    back.events.pauseChanges = {false};
    frame(kStep).events.keyboard = {KeyboardState::Bit(platform::Key::Escape),
                                    KeyboardState::Bit(platform::Key::Escape)};
    frame(kStep).events.keyboard = {0, KeyboardState::Bit(platform::Key::Escape)};  // held: quiet
    frame(kStep).events.typed = {{TextInput::Kind::Text, "Ann\xC3\xA9"},
                                 {TextInput::Kind::Backspace, {}},
                                 {TextInput::Kind::Text, "\xFF"},
                                 {TextInput::Kind::Submit, {}}};
    ScriptedFrame& resized = frame(kStep);
    resized.screenWidth = 720;
    resized.screenHeight = 1280;
    frame(kStep);
    frame(kStep).events.quitRequested = true;
    return frames;
}

class ReplayTest : public testing::Test {
protected:
    ReplayTest() { platform::ResetEngine(); }
    ~ReplayTest() override { platform::ResetEngine(); }

    // Runs the engine on `backend` until it quits, with a witness; what it saw.
    static std::vector<std::string> Watch(platform::Engine& engine) {
        std::vector<std::string> seen;
        platform::GameObject::Create("Witness")->AddComponent<Witness>()->seen = &seen;
        engine.Run();
        return seen;
    }

    testing_support::TempFolder folder;
    std::filesystem::path file = folder.Path() / "session.replay";
};

TEST_F(ReplayTest, ARecordedWindowSessionPlaysBackFrameForFrame) {
    platform::Screen::SetSize(540, 960);
    platform::PlayerPrefs::SetString("KeyUtils.PlayerData", "{\"0\":120}");
    platform::PlayerPrefs::SetFloat("volume", 0.3f);
    auto owned =
        std::make_unique<platform::RecordingBackend>(std::make_unique<ScriptedBackend>(WindowSession()));
    platform::RecordingBackend* recording = owned.get();
    platform::Engine recorded(std::move(owned));
    platform::ReplayHeader header;
    header.fixedFrameSeconds = kStep;
    header.settingsAtStart = platform::SnapshotStoredSettings();
    ASSERT_TRUE(recording->Begin(file, header));
    const std::vector<std::string> original = Watch(recorded);
    ASSERT_TRUE(recording->Close());
    const platform::StoredSettings settingsAtEnd = platform::SnapshotStoredSettings();
    ASSERT_EQ(original.size(), WindowSession().size());

    // Quiet frames are left out of the file.
    std::ifstream in(file);
    const auto lines = std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
    EXPECT_EQ(lines, 2 + 10);

    platform::ResetEngine();
    platform::ReplayReadOutcome read = platform::ReadReplayFile(file);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(read.replay->header.screenWidth, 540);
    EXPECT_EQ(read.replay->header.settingsAtStart, header.settingsAtStart);
    EXPECT_EQ(read.replay->settingsAtEnd, settingsAtEnd);
    EXPECT_EQ(read.replay->frameCount, static_cast<int>(original.size()));
    platform::Engine replayed(std::make_unique<platform::headless::ReplayBackend>(std::move(*read.replay)));
    EXPECT_EQ(Watch(replayed), original);
}

// A small valid file, and the ways of spoiling it.
const char* const kHeader =
    R"({"replay":"level-eater replay","version":1,"program":"0.1.0","seed":7,"ads":"instant",)"
    R"("autoplay":true,"runs":2,"headless":true,"playerAnswers":false,"reachability":"local",)"
    R"("window":[540,960],"screen":[1080,1920],"step":0.01666666753590107,"settings":[]})";
const std::string kValid = std::string(kHeader) + "\n" +
                           R"({"frame":3,"pointer":{"down":true,"held":true,"up":false,"x":540.0,"y":700.0}})"
                           "\n"
                           R"({"frame":4,"seconds":0.02,"pause":[true],"keys":{"down":1,"held":1}})"
                           "\n"
                           R"({"end":10,"settings":[{"key":"coins","int":5},{"keyHex":"ff","text":"x"}]})"
                           "\n";

platform::ReplayReadOutcome Read(const std::string& text) {
    std::istringstream in(text);
    return platform::ReadReplay(in);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(ReplayFileTest, AValidFileReadsWholeAndFillsTheQuietFrames) {
    const platform::ReplayReadOutcome read = Read(kValid);
    ASSERT_TRUE(read.replay) << read.error;
    const platform::Replay& replay = *read.replay;
    EXPECT_EQ(replay.header.seed, 7u);
    EXPECT_EQ(replay.frameCount, 10);
    EXPECT_EQ(replay.settingsAtEnd.at("coins"), platform::SettingsStore::Value(5));
    EXPECT_EQ(replay.settingsAtEnd.at("\xFF"), platform::SettingsStore::Value(std::string("x")));

    platform::ReplayFrame frame = platform::BeforeFirstFrame(replay.header);
    std::vector<platform::ReplayFrame> frames;
    for (int i = 0; i < replay.frameCount; ++i) frames.push_back(frame = replay.FrameAt(i, frame));
    EXPECT_FALSE(frames[2].events.pointer.held);
    EXPECT_TRUE(frames[3].events.pointer.down);
    // The press carries on as held, the pause and keys as they were recorded, then quiet again.
    EXPECT_TRUE(frames[4].events.pointer.held);
    EXPECT_FALSE(frames[4].events.pointer.down);
    EXPECT_EQ(frames[4].seconds, 0.02f);
    EXPECT_EQ(frames[4].events.pauseChanges, std::vector<bool>{true});
    EXPECT_EQ(frames[5].events.keyboard.down, 0u);
    EXPECT_EQ(frames[5].events.keyboard.held, 1u);
    EXPECT_TRUE(frames[9].events.pointer.held);
    EXPECT_TRUE(frames[9].events.pauseChanges.empty());
    EXPECT_EQ(frames[9].seconds, replay.header.fixedFrameSeconds);
    EXPECT_EQ(frames[9].screenWidth, 1080);
}

TEST(ReplayFileTest, AFileThatIsNotWhatItSaysIsRefusedWholeSayingWhy) {
    const std::string lines[] = {
        kHeader, R"({"frame":3,"pointer":{"down":true,"held":true,"up":false,"x":540.0,"y":700.0}})",
        R"({"frame":4,"seconds":0.02,"pause":[true],"keys":{"down":1,"held":1}})"};
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"another version", Replaced(kValid, "\"version\":1", "\"version\":2"),
         "line 1: it is a replay of format version 2; this program plays version 1"},
        {"not a replay", Replaced(kValid, "level-eater replay", "something else"),
         "line 1: it is not a replay file"},
        {"a header without its seed", Replaced(kValid, "\"seed\":7,", ""), "line 1: \"seed\" is missing"},
        {"bad JSON", Replaced(kValid, "\"frame\":4,", "\"frame\":4"), "line 3: it is not JSON"},
        {"truncated in a line", kValid.substr(0, kValid.size() - 20), "line 4: it is cut short"},
        {"truncated at a line's end", lines[0] + "\n" + lines[1] + "\n",
         "it ends after line 2 without its closing line: the recording was cut short"},
        {"out of order",
         lines[0] + "\n" + lines[2] + "\n" + lines[1] + "\n" +
             R"({"end":10,"settings":[]})"
             "\n",
         "line 3: frame 3 comes after frame 4: the frames are out of order"},
        {"a frame twice", Replaced(kValid, "\"frame\":4", "\"frame\":3"),
         "line 3: frame 3 comes after frame 3"},
        {"a frame past the end", Replaced(kValid, "\"end\":10", "\"end\":4"),
         "line 4: it closes at 4 frames, but frame 4 was recorded"},
        {"more after the end", kValid + lines[2] + "\n", "line 5: there is more after the closing line"},
        {"a wrong type", Replaced(kValid, "\"down\":true", "\"down\":1"),
         "line 2: \"down\" is not true or false"},
        {"a negative frame", Replaced(kValid, "\"frame\":3", "\"frame\":-3"),
         "line 2: \"frame\" is out of range"},
        {"a frame of no time", Replaced(kValid, "\"seconds\":0.02", "\"seconds\":-1"),
         "line 3: \"seconds\" is out of range"},
        {"a broken byte", Replaced(kValid, "\"ff\"", "\"fg\""), "line 4: \"fg\" is no hexadecimal byte"},
        {"a line that is no object", Replaced(kValid, lines[2], "[4]"), "line 3: it is not a JSON object"},
        {"a byte with a space", Replaced(kValid, "\"ff\"", "\" f\""),
         "line 4: \" f\" is no hexadecimal byte"},
        {"a byte with a plus", Replaced(kValid, "\"ff\"", "\"+f\""), "line 4: \"+f\" is no hexadecimal byte"},
        {"a negative byte", Replaced(kValid, "\"ff\"", "\"-1\""), "line 4: \"-1\" is no hexadecimal byte"},
        {"a NUL in a line", Replaced(kValid, lines[2], std::string(R"({"frame":4})") + '\0' + "more"),
         "line 3: it holds a NUL character"},
        {"a line nested too deep",
         Replaced(kValid, "\"pause\":[true]", "\"pause\":" + std::string(65, '[') + std::string(65, ']')),
         "line 3: it nests arrays and objects deeper than 64"},
        {"a line too long", Replaced(kValid, lines[2], std::string(platform::kLongestReplayLine + 1, '[')),
         "line 3: it is longer than"},
        {"a screen larger than a window may be", Replaced(kValid, "[1080,1920]", "[16385,1920]"),
         "line 1: \"screen\" is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::ReplayReadOutcome read = Read(c.text);
        EXPECT_FALSE(read.replay);
        EXPECT_NE(read.error.find(c.message), std::string::npos) << read.error;
    }
}

TEST(ReplayFileTest, TheWriterIsCaughtOffTheMainThread) {
    testing_support::TempFolder folder;
    platform::ReplayWriter writer(folder.Path() / "run.replay", {});
    const platform::ReplayFrame quiet;
    testing_support::ExpectCaughtOffMainThread({
        {"ok", [&writer] { (void)writer.ok(); }},
        {"WriteFrame", [&writer, &quiet] { writer.WriteFrame(quiet, quiet); }},
        {"Close", [&writer] { (void)writer.Close(0, {}); }},
    });
}

}  // namespace
