#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/backend/sdl/audio_output.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"
#include "support/main_thread_contract.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// SDL's "disk" driver writes what the device is fed to a file: the mixed output can be read back.
class AudioOutputTest : public testing_support::EngineFixture {
protected:
    AudioOutputTest() : output_(folder_.Path() / "output.raw") {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }
    ~AudioOutputTest() override { platform::sdl::AudioOutput::Close(); }
    // Waits (a bounded time) until the device has written `bytes`.
    void WaitForOutput(std::uintmax_t bytes) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::error_code ec;
        while (std::chrono::steady_clock::now() < deadline && fs::file_size(output_, ec) < bytes)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::vector<float> Written() const {
        std::ifstream in(output_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    testing_support::TempFolder folder_;
    fs::path output_;
};

TEST_F(AudioOutputTest, DiskDriverReceivesTheMixedSound) {
    constexpr int kRate = platform::AudioMixer::kSampleRate;
    constexpr float kHz = 440, kLevel = 0.5f;
    std::vector<float> tone(kRate);
    for (int i = 0; i < kRate; ++i)
        tone[i] = kLevel * std::sin(2 * 3.14159265f * kHz * static_cast<float>(i) / kRate);
    auto* source = platform::GameObject::Create("Speaker")->AddComponent<platform::AudioSource>();
    source->SetClip(std::make_shared<platform::AudioClip>(std::move(tone), 1, kRate));
    source->SetLoop(true);
    source->Play();

    ASSERT_TRUE(platform::sdl::AudioOutput::Open());
    EXPECT_TRUE(platform::AudioMixer::deviceOpen());
    const std::uintmax_t quarterSecond =
        std::uintmax_t{kRate / 4} * platform::AudioMixer::kChannels * sizeof(float);
    WaitForOutput(quarterSecond);
    platform::sdl::AudioOutput::Close();
    EXPECT_FALSE(platform::AudioMixer::deviceOpen());

    const auto samples = Written();
    ASSERT_GE(samples.size() * sizeof(float), quarterSecond);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, kLevel, 0.01f);
    EXPECT_GT(source->time(), 0.2f);  // the device, not the frame loop, moved the clip on
}

// Opening may run beside the first frames on a thread of its own; the rest belongs to the main thread.
TEST_F(AudioOutputTest, ClosingIsCaughtOffTheMainThread) {
    ASSERT_TRUE(platform::sdl::AudioOutput::Open());
    testing_support::ExpectCaughtOffMainThread({
        {"isOpen", [] { (void)platform::sdl::AudioOutput::isOpen(); }},
        {"Close", [] { platform::sdl::AudioOutput::Close(); }},
    });
}

}  // namespace
