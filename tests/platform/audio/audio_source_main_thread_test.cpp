// An audio source is changed on the main thread (the mixer reads it on the audio thread under its
// lock): a call from any other thread is caught.
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"
#include "support/main_thread_contract.h"

namespace {

using platform::AudioSource;
using AudioSourceMainThreadTest = testing_support::EngineFixture;

TEST_F(AudioSourceMainThreadTest, EveryOperationIsCaughtOffTheMainThread) {
    auto* source = platform::GameObject::Create("Source")->AddComponent<AudioSource>();
    testing_support::ExpectCaughtOffMainThread({
        {"SetClip", [source] { source->SetClip(nullptr); }},
        {"volume", [source] { (void)source->volume(); }},
        {"SetVolume", [source] { source->SetVolume(1); }},
        {"mute", [source] { (void)source->mute(); }},
        {"SetMute", [source] { source->SetMute(false); }},
        {"loop", [source] { (void)source->loop(); }},
        {"SetLoop", [source] { source->SetLoop(false); }},
        {"Play", [source] { source->Play(); }},
        {"PlayOneShot", [source] { source->PlayOneShot(nullptr); }},
        {"Stop", [source] { source->Stop(); }},
        {"Pause", [source] { source->Pause(); }},
        {"UnPause", [source] { source->UnPause(); }},
        {"isPlaying", [source] { (void)source->isPlaying(); }},
        {"time", [source] { (void)source->time(); }},
        {"SetTime", [source] { source->SetTime(0); }},
    });
}

}  // namespace
