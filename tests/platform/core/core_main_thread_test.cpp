// The engine's process-wide state (the random generator, the resource store, the reset registry,
// the world of objects) belongs to the main thread: a call from another thread is caught.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/main_thread_contract.h"

namespace {

using platform::Random;
using platform::Resources;

using CoreMainThreadTest = testing_support::EngineFixture;

TEST_F(CoreMainThreadTest, EveryOperationIsCaughtOffTheMainThread) {
    testing_support::ExpectCaughtOffMainThread({
        {"Random::Seed", [] { Random::Seed(1); }},
        {"Random::Range(int)", [] { (void)Random::Range(0, 2); }},
        {"Random::Range(float)", [] { (void)Random::Range(0.0f, 1.0f); }},
        {"Random::Value", [] { (void)Random::Value(); }},
        {"Resources::Register", [] { Resources::Register("Test/Nothing", [] { return nullptr; }); }},
        {"Resources::LoadAsset", [] { (void)Resources::LoadAsset("Test/Nothing"); }},
        {"Resources::LoadFileAsset", [] { (void)Resources::LoadFileAsset("Test/Nothing"); }},
        {"Resources::LoadAllAssets", [] { (void)Resources::LoadAllAssets("Test"); }},
        {"Resources::AssetsRoot", [] { (void)Resources::AssetsRoot(); }},
        {"Resources::SetAssetsRoot", [root = Resources::AssetsRoot()] { Resources::SetAssetsRoot(root); }},
        {"Resources::RegisterFileLoader", [] { Resources::RegisterFileLoader(".none", nullptr); }},
        {"Resources::ClearRegistrations", [] { Resources::ClearRegistrations(); }},
        {"GameObject::Create", [] { (void)platform::GameObject::Create("Elsewhere"); }},
        {"ResetEngine", [] { platform::ResetEngine(); }},
    });
}

// Release builds go on past a broken contract, saying so once per place rather than once per call.
TEST_F(CoreMainThreadTest, AReleaseBuildLogsEachPlaceOnceAndGoesOn) {
#ifndef NDEBUG
    GTEST_SKIP() << "debug builds stop at the first call";
#endif
    testing_support::LogCapture log;
    std::thread([] {
        for (int i = 0; i < 3; ++i) Resources::Register("Test/Elsewhere", [] { return nullptr; });
        Random::Seed(7);
    }).join();
    const std::vector<std::string> errors = log.AtLeast(spdlog::level::err);
    ASSERT_EQ(errors.size(), 2u) << "one line for Register, one for Seed";
    for (const std::string& error : errors)
        EXPECT_NE(error.find("main thread only"), std::string::npos) << error;
    const float drawn = Random::Value();
    Random::Seed(7);
    EXPECT_EQ(Random::Value(), drawn) << "the call still did its work";
}

}  // namespace
