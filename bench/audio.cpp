// Mixing cost: sixteen sources sounding at once (music-like loops and overlapping one-shots, mono
// and stereo, some at another frequency so the interpolating path runs) for one second of output,
// pulled in device-sized blocks.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/engine_reset.h"
#include "platform/core/object.h"

namespace {

constexpr int kSources = 16;
constexpr int kBlockFrames = 1024;
constexpr int kRate = platform::AudioMixer::kSampleRate;

std::shared_ptr<platform::AudioClip> Tone(int channels, int frequency, float seconds, float hz) {
    const int frames = static_cast<int>(seconds * static_cast<float>(frequency));
    std::vector<float> samples(static_cast<std::size_t>(frames) * channels);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(f) * channels + c] =
                0.1f * std::sin(2 * 3.14159265f * hz * static_cast<float>(f) / static_cast<float>(frequency));
    return std::make_shared<platform::AudioClip>(std::move(samples), channels, frequency);
}

void BM_MixSixteenSourcesForOneSecond(benchmark::State& state) {
    platform::ResetEngine();
    std::vector<platform::AudioSource*> sources;
    for (int i = 0; i < kSources; ++i) {
        auto* source = platform::GameObject::Create("Speaker")->AddComponent<platform::AudioSource>();
        const bool stereo = i % 2 == 0;
        const int frequency = i % 4 == 3 ? 22050 : kRate;
        source->SetClip(Tone(stereo ? 2 : 1, frequency, 2.0f, 220.0f + 20.0f * static_cast<float>(i)));
        source->SetLoop(true);
        source->SetVolume(0.5f);
        source->Play();
        sources.push_back(source);
    }
    const auto effect = Tone(1, kRate, 0.3f, 880);
    std::vector<float> out(static_cast<std::size_t>(kBlockFrames) * platform::AudioMixer::kChannels);
    for (auto _ : state) {
        for (int done = 0; done < kRate; done += kBlockFrames) {
            // A few one-shots overlap on top, as effects do in play.
            if (done % (8 * kBlockFrames) == 0) sources[done / kBlockFrames % kSources]->PlayOneShot(effect);
            platform::AudioMixer::Mix(out.data(), kBlockFrames);
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kRate);
    platform::ResetEngine();
}
BENCHMARK(BM_MixSixteenSourcesForOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
