#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/resources.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::AudioClip;

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;

// A wave file written byte by byte, independently of the loader under test.
struct WavFile {
    std::uint16_t format;
    std::uint16_t channels;
    std::uint32_t frequency;
    std::uint16_t bitsPerSample;
    std::vector<std::uint8_t> data;

    void Write(const fs::path& path) const {
        std::string bytes;
        auto text = [&](const char* s) { bytes.append(s, 4); };
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
        };
        auto u16 = [&](std::uint16_t v) {
            bytes.push_back(static_cast<char>(v));
            bytes.push_back(static_cast<char>(v >> 8));
        };
        const std::uint16_t blockAlign = channels * bitsPerSample / 8;
        text("RIFF");
        u32(36 + static_cast<std::uint32_t>(data.size()));
        text("WAVE");
        text("fmt ");
        u32(16);
        u16(format);
        u16(channels);
        u32(frequency);
        u32(frequency * blockAlign);
        u16(blockAlign);
        u16(bitsPerSample);
        text("data");
        u32(static_cast<std::uint32_t>(data.size()));
        bytes.append(data.begin(), data.end());
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

template <class T>
std::vector<std::uint8_t> Bytes(const std::vector<T>& values) {
    std::vector<std::uint8_t> bytes(values.size() * sizeof(T));
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

class AudioWavTest : public testing_support::EngineFixture {
protected:
    AudioWavTest() {
        fs::create_directories(root_.Path() / "Audio");
        platform::Resources::SetAssetsRoot(root_.Path());
    }
    fs::path Asset(const std::string& name) const { return root_.Path() / "Audio" / name; }

private:
    testing_support::TempFolder root_;
};

TEST_F(AudioWavTest, FilesOfEachSampleFormatLoadAsFloatClipsAtTheirOwnFrequency) {
    struct Case {
        const char* name;
        WavFile file;
        int frames;
        std::vector<float> expected;  // interleaved
    };
    const Case cases[] = {
        {"pcm16_mono",
         {kFormatPcm, 1, 22050, 16, Bytes<std::int16_t>({0, 16384, -16384, 32767})},
         4,
         {0.0f, 0.5f, -0.5f, 32767.0f / 32768.0f}},
        {"pcm8_stereo",
         {kFormatPcm, 2, 8000, 8, Bytes<std::uint8_t>({128, 192, 64, 128})},
         2,
         {0.0f, 0.5f, -0.5f, 0.0f}},
        {"float_stereo",
         {kFormatFloat, 2, 48000, 32, Bytes<float>({0.25f, -0.75f, 1.0f, -1.0f})},
         2,
         {0.25f, -0.75f, 1.0f, -1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.file.Write(Asset(std::string(c.name) + ".wav"));
        auto clip = platform::Resources::Load<AudioClip>(std::string("Audio/") + c.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->channels(), c.file.channels);
        EXPECT_EQ(clip->frequency(), static_cast<int>(c.file.frequency));
        EXPECT_EQ(clip->frameCount(), c.frames);
        EXPECT_EQ(clip->name(), c.name);
        ASSERT_EQ(clip->samples().size(), c.expected.size());
        const int channels = clip->channels();
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(clip->Sample(static_cast<int>(i) / channels, static_cast<int>(i) % channels),
                        c.expected[i], 1e-4)
                << i;
    }
}

TEST_F(AudioWavTest, MoreThanTwoChannelsAreMixedDownToStereo) {
    constexpr std::size_t kChannels = 4, kFrames = 100;
    WavFile{kFormatPcm, kChannels, 44100, 16,
            Bytes<std::int16_t>(std::vector<std::int16_t>(kChannels * kFrames, 8192))}
        .Write(Asset("quad.wav"));
    auto clip = platform::Resources::Load<AudioClip>("Audio/quad");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frameCount(), static_cast<int>(kFrames));
}

TEST_F(AudioWavTest, DamagedFilesAreNoneNotAnError) {
    std::ofstream(Asset("noise.wav"), std::ios::binary) << "RIFF this is not a wave file";
    WavFile truncated{kFormatPcm, 1, 44100, 16, Bytes<std::int16_t>({1, 2, 3})};
    truncated.Write(Asset("short.wav"));
    fs::resize_file(Asset("short.wav"), 30);
    EXPECT_FALSE(platform::Resources::Load<AudioClip>("Audio/noise"));
    EXPECT_FALSE(platform::Resources::Load<AudioClip>("Audio/short"));
    EXPECT_FALSE(platform::Resources::Load<AudioClip>("Audio/absent"));
}

// Lengths a header claims are checked against the file before any decoding: a short file claiming
// 4 GB of samples, or a file with no samples at all, is none.
TEST_F(AudioWavTest, FilesWhoseLengthsDoNotHoldUpAreNone) {
    WavFile{kFormatPcm, 1, 44100, 16, {}}.Write(Asset("empty.wav"));
    WavFile{kFormatPcm, 1, 44100, 16, Bytes<std::int16_t>({1, 2, 3})}.Write(Asset("huge.wav"));
    {
        std::fstream huge(Asset("huge.wav"), std::ios::in | std::ios::out | std::ios::binary);
        huge.seekp(40);  // the data chunk's length
        huge.write("\xff\xff\xff\xff", 4);
    }
    ASSERT_EQ(fs::file_size(Asset("huge.wav")), 50u);
    EXPECT_FALSE(platform::Resources::Load<AudioClip>("Audio/empty"));
    EXPECT_FALSE(platform::Resources::Load<AudioClip>("Audio/huge"));
}

}  // namespace
