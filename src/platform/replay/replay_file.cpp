#include "platform/replay/replay_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <istream>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/core/assert.h"
#include "platform/core/json_text.h"
#include "platform/render/screen.h"
#include "platform/storage/player_prefs.h"

namespace platform {
namespace {
using Json = nlohmann::ordered_json;

constexpr std::string_view kFormatName = "level-eater replay";
// A frame longer than this is no frame of a running game but a damaged figure.
constexpr double kLongestFrameSeconds = 3600;

// Why a line is refused; ReadReplay adds the line's number.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsUtf8(const std::string& text) {
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

// The value of a hexadecimal digit, or -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string FromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) throw Damaged("an odd count of hexadecimal digits");
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) throw Damaged("\"" + hex.substr(i, 2) + "\" is no hexadecimal byte");
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// The next line of `in` without its end. A line longer than kLongestReplayLine is refused before
// it is read whole, and so is a last line without its end (the file was cut in it).
std::string NextLine(std::istream& in) {
    std::string line;
    std::streambuf& buffer = *in.rdbuf();
    for (int c = buffer.sbumpc(); c != '\n'; c = buffer.sbumpc()) {
        if (c == std::char_traits<char>::eof())
            throw Damaged("it is cut short (the line has no end): the file was truncated");
        if (line.size() == kLongestReplayLine)
            throw Damaged(fmt::format("it is longer than {} bytes", kLongestReplayLine));
        line += static_cast<char>(c);
    }
    return line;
}

// Text goes in as it is when it is UTF-8, else as hexadecimal bytes under `name` + "Hex", so that
// any stored byte comes back as it was.
void PutText(Json& j, const std::string& name, const std::string& text) {
    if (IsUtf8(text))
        j[name] = text;
    else
        j[name + "Hex"] = ToHex(text);
}

const Json& Member(const Json& j, std::string_view name) {
    const auto found = j.find(name);
    if (found == j.end()) throw Damaged(fmt::format("\"{}\" is missing", name));
    return *found;
}

std::optional<std::string> OptionalText(const Json& j, const std::string& name) {
    if (const auto found = j.find(name); found != j.end()) {
        if (!found->is_string()) throw Damaged(fmt::format("\"{}\" is not a text", name));
        return found->get<std::string>();
    }
    if (const auto found = j.find(name + "Hex"); found != j.end()) {
        if (!found->is_string()) throw Damaged(fmt::format("\"{}Hex\" is not a text", name));
        return FromHex(found->get<std::string>());
    }
    return std::nullopt;
}

std::string Text(const Json& j, const std::string& name) {
    auto text = OptionalText(j, name);
    if (!text) throw Damaged(fmt::format("\"{}\" is missing", name));
    return *text;
}

bool Flag(const Json& j, std::string_view name) {
    const Json& value = Member(j, name);
    if (!value.is_boolean()) throw Damaged(fmt::format("\"{}\" is not true or false", name));
    return value.get<bool>();
}

template <class Number>
Number WholeValue(const Json& value, std::string_view name, Number lowest, Number highest) {
    if (!value.is_number_integer()) throw Damaged(fmt::format("\"{}\" is not a whole number", name));
    const bool negative = value.is_number_unsigned() ? false : value.get<std::int64_t>() < 0;
    if (negative && lowest >= 0) throw Damaged(fmt::format("\"{}\" is out of range", name));
    if (!negative && value.get<std::uint64_t>() > static_cast<std::uint64_t>(highest))
        throw Damaged(fmt::format("\"{}\" is out of range", name));
    if (negative && value.get<std::int64_t>() < static_cast<std::int64_t>(lowest))
        throw Damaged(fmt::format("\"{}\" is out of range", name));
    return value.get<Number>();
}

template <class Number>
Number Whole(const Json& j, std::string_view name, Number lowest = std::numeric_limits<Number>::min(),
             Number highest = std::numeric_limits<Number>::max()) {
    return WholeValue<Number>(Member(j, name), name, lowest, highest);
}

float FloatNumber(const Json& value, std::string_view name) {
    if (!value.is_number()) throw Damaged(fmt::format("\"{}\" is not a number", name));
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
        throw Damaged(fmt::format("\"{}\" is out of range", name));
    return static_cast<float>(number);
}

Json SizeArray(int width, int height) {
    return Json::array({width, height});
}

std::pair<int, int> Size(const Json& j, std::string_view name, int smallest) {
    const Json& value = Member(j, name);
    if (!value.is_array() || value.size() != 2)
        throw Damaged(fmt::format("\"{}\" is not [width, height]", name));
    return {WholeValue<int>(value[0], name, smallest, Screen::kLargestSide),
            WholeValue<int>(value[1], name, smallest, Screen::kLargestSide)};
}

Json SettingsArray(const StoredSettings& settings) {
    Json list = Json::array();
    for (const auto& [key, value] : settings) {
        Json entry = Json::object();
        PutText(entry, "key", key);
        if (const int* i = std::get_if<int>(&value))
            entry["int"] = *i;
        else if (const float* f = std::get_if<float>(&value))
            entry["float"] = *f;
        else
            PutText(entry, "text", std::get<std::string>(value));
        list.push_back(std::move(entry));
    }
    return list;
}

StoredSettings SettingsFrom(const Json& j, std::string_view name) {
    const Json& list = Member(j, name);
    if (!list.is_array()) throw Damaged(fmt::format("\"{}\" is not a list", name));
    StoredSettings settings;
    for (const Json& entry : list) {
        if (!entry.is_object()) throw Damaged(fmt::format("an entry of \"{}\" is not an object", name));
        std::string key = Text(entry, "key");
        SettingsStore::Value value;
        if (entry.contains("int"))
            value = Whole<int>(entry, "int");
        else if (entry.contains("float"))
            value = FloatNumber(entry["float"], "float");
        else
            value = Text(entry, "text");
        if (!settings.emplace(std::move(key), std::move(value)).second)
            throw Damaged(fmt::format("a key is twice in \"{}\"", name));
    }
    return settings;
}

Json HeaderLine(const ReplayHeader& h) {
    Json j = Json::object();
    j["replay"] = kFormatName;
    j["version"] = ReplayHeader::kFormatVersion;
    PutText(j, "program", h.programVersion);
    j["seed"] = h.seed;
    PutText(j, "ads", h.adsMode);
    j["autoplay"] = h.autoplay;
    j["runs"] = h.runs;
    j["headless"] = h.headless;
    j["playerAnswers"] = h.playerAnswers;
    PutText(j, "reachability", h.reachability);
    j["window"] = SizeArray(h.windowWidth, h.windowHeight);
    j["screen"] = SizeArray(h.screenWidth, h.screenHeight);
    j["step"] = h.fixedFrameSeconds;
    j["settings"] = SettingsArray(h.settingsAtStart);
    return j;
}

ReplayHeader HeaderFrom(const Json& j) {
    const auto format = j.is_object() ? j.find("replay") : j.end();
    if (format == j.end() || *format != std::string(kFormatName)) throw Damaged("it is not a replay file");
    const int version = Whole<int>(j, "version");
    if (version != ReplayHeader::kFormatVersion)
        throw Damaged(fmt::format("it is a replay of format version {}; this program plays version {}",
                                  version, ReplayHeader::kFormatVersion));
    ReplayHeader h;
    h.programVersion = Text(j, "program");
    h.seed = Whole<std::uint64_t>(j, "seed");
    h.adsMode = Text(j, "ads");
    h.autoplay = Flag(j, "autoplay");
    h.runs = Whole<int>(j, "runs", 1);
    h.headless = Flag(j, "headless");
    h.playerAnswers = Flag(j, "playerAnswers");
    h.reachability = Text(j, "reachability");
    std::tie(h.windowWidth, h.windowHeight) = Size(j, "window", 0);
    std::tie(h.screenWidth, h.screenHeight) = Size(j, "screen", 1);
    h.fixedFrameSeconds = FloatNumber(Member(j, "step"), "step");
    if (h.fixedFrameSeconds <= 0 || h.fixedFrameSeconds > kLongestFrameSeconds)
        throw Damaged("\"step\" is out of range");
    h.settingsAtStart = SettingsFrom(j, "settings");
    return h;
}

bool SamePointer(const PointerState& a, const PointerState& b) {
    return a.down == b.down && a.held == b.held && a.up == b.up && a.position.x == b.position.x &&
           a.position.y == b.position.y && a.hovering == b.hovering;
}

Json FlagList(const std::vector<bool>& flags) {
    Json list = Json::array();
    for (bool flag : flags) list.push_back(flag);
    return list;
}

std::vector<bool> FlagsFrom(const Json& j, std::string_view name) {
    std::vector<bool> flags;
    const auto found = j.find(name);
    if (found == j.end()) return flags;
    if (!found->is_array()) throw Damaged(fmt::format("\"{}\" is not a list", name));
    for (const Json& flag : *found) {
        if (!flag.is_boolean()) throw Damaged(fmt::format("\"{}\" holds what is not true or false", name));
        flags.push_back(flag.get<bool>());
    }
    return flags;
}

Json TypedList(const std::vector<ui::TextInput::Entry>& typed) {
    Json list = Json::array();
    for (const auto& entry : typed) {
        switch (entry.kind) {
            case ui::TextInput::Kind::Text: {
                Json text = Json::object();
                PutText(text, "text", entry.text);
                list.push_back(std::move(text));
                break;
            }
            case ui::TextInput::Kind::Backspace:
                list.push_back("backspace");
                break;
            case ui::TextInput::Kind::Submit:
                list.push_back("submit");
                break;
        }
    }
    return list;
}

std::vector<ui::TextInput::Entry> TypedFrom(const Json& j) {
    std::vector<ui::TextInput::Entry> typed;
    const auto found = j.find("typed");
    if (found == j.end()) return typed;
    if (!found->is_array()) throw Damaged("\"typed\" is not a list");
    for (const Json& entry : *found) {
        if (entry == "backspace")
            typed.push_back({ui::TextInput::Kind::Backspace, {}});
        else if (entry == "submit")
            typed.push_back({ui::TextInput::Kind::Submit, {}});
        else if (entry.is_object())
            typed.push_back({ui::TextInput::Kind::Text, Text(entry, "text")});
        else
            throw Damaged("\"typed\" holds an entry that is no text, backspace or submit");
    }
    return typed;
}

Json FrameLine(const ReplayFrame& frame, const ReplayFrame& quiet) {
    Json j = Json::object();
    j["frame"] = frame.frame;
    if (frame.seconds != quiet.seconds) j["seconds"] = frame.seconds;
    const PointerState& p = frame.events.pointer;
    if (!SamePointer(p, quiet.events.pointer))
        j["pointer"] = {{"down", p.down},    {"held", p.held},    {"up", p.up},
                        {"x", p.position.x}, {"y", p.position.y}, {"hover", p.hovering}};
    const KeyboardState& k = frame.events.keyboard;
    if (k.down != quiet.events.keyboard.down || k.held != quiet.events.keyboard.held)
        j["keys"] = {{"down", k.down}, {"held", k.held}};
    if (!frame.events.typed.empty()) j["typed"] = TypedList(frame.events.typed);
    if (!frame.events.focusChanges.empty()) j["focus"] = FlagList(frame.events.focusChanges);
    if (!frame.events.pauseChanges.empty()) j["pause"] = FlagList(frame.events.pauseChanges);
    if (frame.events.quitRequested) j["quit"] = true;
    if (frame.screenWidth != quiet.screenWidth || frame.screenHeight != quiet.screenHeight)
        j["screen"] = SizeArray(frame.screenWidth, frame.screenHeight);
    return j;
}

ReplayFrame FrameFrom(const Json& j, int frameCount) {
    ReplayFrame frame;
    frame.frame = Whole<int>(j, "frame", 0, frameCount);
    if (const auto seconds = j.find("seconds"); seconds != j.end()) {
        frame.seconds = FloatNumber(*seconds, "seconds");
        if (frame.seconds < 0 || frame.seconds > kLongestFrameSeconds)
            throw Damaged("\"seconds\" is out of range");
    }
    if (const auto pointer = j.find("pointer"); pointer != j.end()) {
        if (!pointer->is_object()) throw Damaged("\"pointer\" is not an object");
        PointerState& p = frame.events.pointer;
        p.down = Flag(*pointer, "down");
        p.held = Flag(*pointer, "held");
        p.up = Flag(*pointer, "up");
        p.position = {FloatNumber(Member(*pointer, "x"), "x"), FloatNumber(Member(*pointer, "y"), "y")};
        p.hovering = pointer->contains("hover") && Flag(*pointer, "hover");
    }
    if (const auto keys = j.find("keys"); keys != j.end()) {
        if (!keys->is_object()) throw Damaged("\"keys\" is not an object");
        frame.events.keyboard.down = Whole<std::uint32_t>(*keys, "down");
        frame.events.keyboard.held = Whole<std::uint32_t>(*keys, "held");
    }
    frame.events.typed = TypedFrom(j);
    frame.events.focusChanges = FlagsFrom(j, "focus");
    frame.events.pauseChanges = FlagsFrom(j, "pause");
    if (j.contains("quit")) frame.events.quitRequested = Flag(j, "quit");
    if (j.contains("screen")) std::tie(frame.screenWidth, frame.screenHeight) = Size(j, "screen", 1);
    return frame;
}

// The frame line's own members over the quiet frame: what the line leaves out stays quiet.
ReplayFrame Overlay(const Json& j, ReplayFrame quiet) {
    ReplayFrame read = FrameFrom(j, std::numeric_limits<int>::max());
    quiet.frame = read.frame;
    if (j.contains("seconds")) quiet.seconds = read.seconds;
    if (j.contains("pointer")) quiet.events.pointer = read.events.pointer;
    if (j.contains("keys")) quiet.events.keyboard = read.events.keyboard;
    quiet.events.typed = std::move(read.events.typed);
    quiet.events.focusChanges = std::move(read.events.focusChanges);
    quiet.events.pauseChanges = std::move(read.events.pauseChanges);
    quiet.events.quitRequested = read.events.quitRequested;
    if (j.contains("screen")) {
        quiet.screenWidth = read.screenWidth;
        quiet.screenHeight = read.screenHeight;
    }
    return quiet;
}

}  // namespace

StoredSettings SnapshotStoredSettings() {
    StoredSettings settings;
    for (const std::string& key : PlayerPrefs::Keys())
        if (auto value = PlayerPrefs::GetValue(key)) settings.emplace(key, std::move(*value));
    return settings;
}

ReplayFrame BeforeFirstFrame(const ReplayHeader& header) {
    ReplayFrame before;
    before.frame = -1;
    before.seconds = header.fixedFrameSeconds;
    before.screenWidth = header.screenWidth;
    before.screenHeight = header.screenHeight;
    return before;
}

ReplayFrame QuietFrameAfter(const ReplayFrame& previous, float fixedFrameSeconds) {
    ReplayFrame quiet;
    quiet.frame = previous.frame + 1;
    quiet.seconds = fixedFrameSeconds;
    const PointerState& p = previous.events.pointer;
    quiet.events.pointer = {false, p.held, false, p.position, p.hovering};
    quiet.events.keyboard = {0, previous.events.keyboard.held};
    quiet.screenWidth = previous.screenWidth;
    quiet.screenHeight = previous.screenHeight;
    return quiet;
}

ReplayFrame Replay::FrameAt(int index, const ReplayFrame& previous) const {
    // The recorded frames are few and in order: a binary search finds the one of this index.
    const auto found = std::lower_bound(frames.begin(), frames.end(), index,
                                        [](const ReplayFrame& f, int i) { return f.frame < i; });
    if (found != frames.end() && found->frame == index) return *found;
    ReplayFrame quiet = QuietFrameAfter(previous, header.fixedFrameSeconds);
    quiet.frame = index;
    return quiet;
}

ReplayReadOutcome ReadReplay(std::istream& in) {
    Replay replay;
    int number = 0;
    bool closed = false;
    ReplayFrame previous;
    try {
        while (in.rdbuf()->sgetc() != std::char_traits<char>::eof()) {
            ++number;
            const std::string line = NextLine(in);
            if (closed) throw Damaged("there is more after the closing line");
            if (const std::string why = JsonTextRefusal(line); !why.empty()) throw Damaged(why);
            Json j;
            try {
                j = Json::parse(line);
            } catch (const Json::parse_error& e) {
                throw Damaged(fmt::format("it is not JSON ({})", e.what()));
            }
            if (number == 1) {
                replay.header = HeaderFrom(j);
                previous = BeforeFirstFrame(replay.header);
                continue;
            }
            if (!j.is_object()) throw Damaged("it is not a JSON object");
            if (j.contains("end")) {
                replay.frameCount = Whole<int>(j, "end", 0);
                if (replay.frameCount <= previous.frame)
                    throw Damaged(fmt::format("it closes at {} frames, but frame {} was recorded",
                                              replay.frameCount, previous.frame));
                replay.settingsAtEnd = SettingsFrom(j, "settings");
                closed = true;
                continue;
            }
            const int frame = Whole<int>(j, "frame", 0);
            if (frame <= previous.frame)
                throw Damaged(fmt::format("frame {} comes after frame {}: the frames are out of order", frame,
                                          previous.frame));
            // Quiet frames in between carry the pointer, keys and screen on unchanged.
            ReplayFrame read = Overlay(j, QuietFrameAfter(previous, replay.header.fixedFrameSeconds));
            previous = read;
            replay.frames.push_back(std::move(read));
        }
    } catch (const Damaged& e) {
        return {std::nullopt, fmt::format("line {}: {}", number, e.what())};
    } catch (const Json::exception& e) {
        return {std::nullopt, fmt::format("line {}: {}", number, e.what())};
    }
    if (number == 0) return {std::nullopt, "the file is empty"};
    if (!closed)
        return {std::nullopt,
                fmt::format("it ends after line {} without its closing line: the recording was cut short",
                            number)};
    return {std::move(replay), {}};
}

ReplayReadOutcome ReadReplayFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "the file cannot be read"};
    return ReadReplay(in);
}

struct ReplayWriter::Impl {
    std::ofstream out;
};

ReplayWriter::ReplayWriter(const std::filesystem::path& file, const ReplayHeader& header)
    : impl_(std::make_unique<Impl>()), fixedFrameSeconds_(header.fixedFrameSeconds) {
    impl_->out.open(file, std::ios::binary | std::ios::trunc);
    impl_->out << HeaderLine(header).dump() << '\n';
}

ReplayWriter::~ReplayWriter() = default;

bool ReplayWriter::ok() const {
    LE_ASSERT_MAIN_THREAD();
    return static_cast<bool>(impl_->out);
}

void ReplayWriter::WriteFrame(const ReplayFrame& frame, const ReplayFrame& previous) {
    LE_ASSERT_MAIN_THREAD();
    const ReplayFrame quiet = QuietFrameAfter(previous, fixedFrameSeconds_);
    const Json line = FrameLine(frame, quiet);
    if (line.size() > 1) impl_->out << line.dump() << '\n';
}

bool ReplayWriter::Close(int frameCount, const StoredSettings& settingsAtEnd) {
    LE_ASSERT_MAIN_THREAD();
    Json end = Json::object();
    end["end"] = frameCount;
    end["settings"] = SettingsArray(settingsAtEnd);
    impl_->out << end.dump() << '\n';
    impl_->out.flush();
    return static_cast<bool>(impl_->out);
}

}  // namespace platform
