#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tween/easing.h"
#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_sequence.h"
#include "platform/tween/tween_transform.h"
#include "support/engine_fixture.h"
#include "support/main_thread_contract.h"

namespace {

using platform::Ease;
using platform::GameObject;
using platform::LoopType;
using platform::RotateMode;
using platform::Transform;
using platform::Tween;
using platform::TweenManager;
using platform::Vector3;
namespace Tweens = platform::Tweens;

constexpr float kTolerance = 1e-4f;

TEST(EasingTest, CurvesMatchTheirFormulasAndRunFromZeroToOne) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::Linear, 0.5f, 0.5f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::Linear, -1.0f, 0.0f},  // clamped
        {Ease::OutQuad, 2.0f, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(platform::Easing::Evaluate(c.ease, c.t), c.expected, kTolerance)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    for (int e = 0; e <= static_cast<int>(Ease::OutBack); ++e) {
        EXPECT_NEAR(platform::Easing::Evaluate(static_cast<Ease>(e), 0), 0, kTolerance) << e;
        EXPECT_NEAR(platform::Easing::Evaluate(static_cast<Ease>(e), 1), 1, kTolerance) << e;
    }
    EXPECT_GT(platform::Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);  // it overshoots
}

class TweenTest : public testing_support::EngineFixture {
protected:
    GameObject* object = GameObject::Create("Thing");
    Transform& transform = object->transform();
    float value = 0;

    Tween FloatTween(float end, float duration) {
        return Tweens::To<float>(
                   *object, [this] { return value; }, [this](const float& v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, GenericTweensMoveEveryKindOfValue) {
    platform::Vector2 anchored{10, 20};
    platform::Color colour = platform::Color::White();
    float progress = -1;
    Tweens::To<platform::Vector2>(
        *object, [&] { return anchored; }, [&](const platform::Vector2& v) { anchored = v; }, {-10, 0}, 1)
        .SetEase(Ease::Linear);
    Tweens::To<platform::Color>(
        *object, [&] { return colour; }, [&](const platform::Color& c) { colour = c; },
        platform::Color::Clear(), 1)
        .SetEase(Ease::Linear);
    Tweens::Progress(
        *object, [&](float p) { progress = p; }, 1)
        .SetEase(Ease::InQuad);
    StepSeconds(0.5f);
    EXPECT_NEAR(anchored.x, 0, 0.05f);
    EXPECT_NEAR(anchored.y, 10, 0.05f);
    EXPECT_NEAR(colour.r, 0.5f, 0.01f);
    EXPECT_NEAR(colour.a, 0.5f, 0.01f);
    EXPECT_NEAR(progress, 0.25f, 0.01f);
    StepSeconds(0.5f);
    EXPECT_EQ(anchored, (platform::Vector2{-10, 0}));
    EXPECT_EQ(colour, platform::Color::Clear());
    EXPECT_EQ(progress, 1);
}

TEST_F(TweenTest, ScaledTweensStopAtTimeScaleZeroWhileUnscaledOnesRunOn) {
    platform::Time::SetTimeScale(0);
    Tweens::Move(transform, {6, 0, 0}, 1).SetEase(Ease::Linear);
    GameObject* other = GameObject::Create("Other");
    Tweens::Move(other->transform(), {6, 0, 0}, 1).SetEase(Ease::Linear).SetUpdate(true);

    StepSeconds(0.5f);
    EXPECT_EQ(transform.position().x, 0);
    EXPECT_NEAR(other->transform().position().x, 3, 0.01f);
    StepSeconds(0.5f);
    EXPECT_NEAR(other->transform().position().x, 6, kTolerance);

    platform::Time::SetTimeScale(1);
    StepSeconds(0.5f);
    EXPECT_NEAR(transform.position().x, 3, 0.01f);
}

TEST_F(TweenTest, EndsAfterItsDurationWithTheEndValueAndOneCompletion) {
    int completions = 0, updates = 0;
    Tween t = FloatTween(10, 0.5f).OnComplete([&] { ++completions; }).OnUpdate([&] { ++updates; });
    StepSeconds(0.25f);
    EXPECT_NEAR(value, 5, 0.01f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    StepSeconds(0.25f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    Step(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadUnlessTheSettingChangesIt) {
    EXPECT_EQ(TweenManager::defaultEase(), Ease::OutQuad);
    Tweens::Scale(transform, 2.0f, 1);  // no easing named
    StepSeconds(0.5f);
    EXPECT_NEAR(transform.localScale().x, 1 + 0.75f, 0.02f);

    TweenManager::SetDefaultEase(Ease::Linear);
    GameObject* other = GameObject::Create("Other");
    Tweens::Scale(other->transform(), 2.0f, 1);
    StepSeconds(0.5f);
    EXPECT_NEAR(other->transform().localScale().x, 1.5f, 0.02f);
}

TEST_F(TweenTest, ReadsItsStartValueWhenItStartsAfterItsDelay) {
    Tweens::Move(transform, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    StepSeconds(0.25f);
    transform.SetPosition({4, 0, 0});  // moved during the delay
    StepSeconds(0.25f);
    EXPECT_NEAR(transform.position().x, 4, 0.1f);
    StepSeconds(0.5f);
    EXPECT_NEAR(transform.position().x, 7, 0.05f);
    StepSeconds(0.5f);
    EXPECT_EQ(transform.position().x, 10);
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStart) {
    transform.SetLocalPosition({1, 2, 0});
    Tweens::LocalMove(transform, {3, -1, 0}, 0.2f).SetRelative();
    StepSeconds(0.2f);
    EXPECT_EQ(transform.localPosition(), (Vector3{4, 1, 0}));
}

TEST_F(TweenTest, RestartLoopsBeginAgainAndYoyoLoopsComeBack) {
    int completions = 0;
    FloatTween(10, 0.5f).SetLoops(3, LoopType::Restart).OnComplete([&] { ++completions; });
    StepSeconds(0.75f);  // half way through the second loop
    EXPECT_NEAR(value, 5, 0.2f);
    StepSeconds(0.75f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);

    float swing = 0;
    Tweens::To<float>(
        *object, [&] { return swing; }, [&](const float& v) { swing = v; }, 4, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    StepSeconds(0.5f);
    EXPECT_NEAR(swing, 4, 0.1f);
    StepSeconds(0.25f);
    EXPECT_NEAR(swing, 2, 0.1f);
    StepSeconds(0.25f);
    EXPECT_EQ(swing, 0);
}

TEST_F(TweenTest, KillLeavesTheValueAndCompleteJumpsToTheEnd) {
    int completions = 0;
    Tween killed = FloatTween(10, 1).OnComplete([&] { ++completions; });
    StepSeconds(0.5f);
    killed.Kill();
    const float left = value;
    StepSeconds(1);
    EXPECT_EQ(value, left);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(killed.IsActive());

    Tween completed = FloatTween(20, 1).OnComplete([&] { ++completions; });
    StepSeconds(0.25f);
    completed.Kill(true);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completions, 1);
    completed.Complete();  // already ended: nothing more
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsTheLoopInProgress) {
    int completions = 0;
    Tween t = FloatTween(8, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    StepSeconds(11.5f);  // half way through the twelfth loop, a backward one
    EXPECT_TRUE(t.IsActive());
    t.Complete();
    EXPECT_EQ(value, 0);  // a backward loop ends at the start
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, HandlesStaySafeWhenEmptyEndedOrAfterAReset) {
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Kill(true);
    empty.Complete();
    empty.Pause();

    Tween t = FloatTween(1, 0.1f);
    Tween copy = t;
    t.Pause();
    EXPECT_TRUE(copy.IsActive());
    EXPECT_FALSE(copy.IsPlaying());
    StepSeconds(0.5f);
    EXPECT_EQ(value, 0);  // paused
    copy.Play();
    StepSeconds(0.15f);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(t.IsActive());
    t.SetLoops(3).OnComplete([] {}).Kill(true);  // ended: all ignored

    Tween pending = FloatTween(2, 1);
    platform::ResetEngine();
    EXPECT_FALSE(pending.IsActive());
    pending.Complete();
}

TEST_F(TweenTest, KillByTargetEndsTheTweensOfThatTargetOnly) {
    GameObject* other = GameObject::Create("Other");
    int completions = 0;
    Tweens::Move(transform, {5, 0, 0}, 1).OnComplete([&] { ++completions; });
    Tweens::Scale(transform, 3.0f, 1).OnComplete([&] { ++completions; });
    Tween elsewhere = Tweens::Move(other->transform(), {5, 0, 0}, 1);
    Tween ofTheObject = FloatTween(1, 1);  // the object, not its transform: another target
    auto sequence = platform::Sequence::Create().AppendInterval(0.1f).Append(Tweens::ScaleX(transform, 2, 1));

    StepSeconds(0.5f);
    EXPECT_EQ(TweenManager::Kill(transform), 3);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());
    EXPECT_TRUE(ofTheObject.IsActive());
    EXPECT_EQ(completions, 0);

    Tweens::Move(transform, {7, 0, 0}, 1);
    EXPECT_EQ(TweenManager::Kill(transform, true), 1);
    EXPECT_EQ(transform.position().x, 7);

    EXPECT_EQ(TweenManager::KillAll(), 2);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, KillInSceneEndsOnlyTheTweensOfThatScenesObjects) {
    // `object` is a root of the first scene, which stays; the level's objects go with it.
    platform::SceneManager::Register("First", [](platform::Scene&) {});
    platform::SceneManager::Register("Level", [](platform::Scene&) {
        GameObject* root = GameObject::Create("LevelRoot");
        GameObject::Create("Deep", GameObject::Create("Child", root));
    });
    platform::SceneManager::LoadFirstScene("First");
    platform::SceneManager::LoadSceneAsync("Level");
    Step();
    platform::Scene* level = platform::SceneManager::GetSceneByName("Level");
    ASSERT_NE(level, nullptr);
    GameObject* root = level->rootObjects().front().get();
    GameObject* deep = root->GetChild(0)->GetChild(0);
    ASSERT_NE(object->scene(), level);

    Tween ofRoot = Tweens::Move(root->transform(), {5, 0, 0}, 1);
    Tween ofDeepChild = Tweens::Scale(deep->transform(), 2.0f, 1);
    auto mixed = platform::Sequence::Create()
                     .Append(Tweens::Move(transform, {1, 0, 0}, 1))
                     .Append(Tweens::Move(deep->transform(), {1, 0, 0}, 1));
    Tween firstScenes = Tweens::Move(transform, {5, 0, 0}, 1);
    Tween untargeted = Tweens::Progress({}, [](float) {}, 1);

    EXPECT_EQ(TweenManager::KillInScene(*level), 3);
    EXPECT_FALSE(ofRoot.IsActive());
    EXPECT_FALSE(ofDeepChild.IsActive());
    EXPECT_FALSE(mixed.IsActive()) << "a sequence touching the scene goes too";
    EXPECT_TRUE(firstScenes.IsActive());
    EXPECT_TRUE(untargeted.IsActive());
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    int writes = 0, completions = 0;
    Tween t = Tweens::To<float>(
                  *object, [] { return 0.0f; }, [&](const float&) { ++writes; }, 1, 1)
                  .OnComplete([&] { ++completions; });
    auto sequence = platform::Sequence::Create().AppendInterval(1).AppendCallback([&] { ++completions; });
    sequence.SetTarget(object->ref());
    Step(3);
    const int before = writes;
    GameObject::Destroy(object);
    Step(1);  // destroyed at the end of this frame
    const int atDestruction = writes;
    EXPECT_LE(atDestruction, before + 1);
    t.Complete();
    StepSeconds(1.5f);
    EXPECT_EQ(writes, atDestruction);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, CallbacksMayStartKillAndCompleteTweensDuringTheStep) {
    std::vector<std::string> log;
    float other = 0;
    Tween later;
    FloatTween(1, 0.1f).OnComplete([&] {
        log.push_back("first done");
        later.Kill();  // not yet advanced in this walk: it never moves again
        // Started from a callback: takes its first step at the next frame.
        Tweens::To<float>(
            *object, [&] { return other; }, [&](const float& v) { other = v; }, 1, 0.1f)
            .SetEase(Ease::Linear)
            .OnComplete([&] { log.push_back("started done"); });
    });
    later = Tweens::To<float>(
        transform, [] { return 0.0f; }, [&](const float&) { log.push_back("later moved"); }, 1, 1);
    Step(5);
    log.clear();
    Step(1);  // `first` ends
    EXPECT_EQ(log, (std::vector<std::string>{"first done"}));
    EXPECT_EQ(other, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(log.back(), "started done");

    // A tween completing itself from its own update: the end is written and OnComplete runs once.
    int completions = 0;
    Tween self;
    self = FloatTween(50, 1).OnUpdate([&] { self.Complete(); }).OnComplete([&] { ++completions; });
    Step(1);
    EXPECT_EQ(value, 50);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(self.IsActive());

    // Killing everything from a callback, the running tween included.
    Tween a = FloatTween(1, 1).OnUpdate([] { TweenManager::KillAll(); });
    Tween b = FloatTween(1, 1);
    Step(1);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, AThrowingCallbackEndsOnlyItsOwnTween) {
    Tween failing = FloatTween(1, 1).OnUpdate([] { throw std::runtime_error("broken label"); });
    GameObject* other = GameObject::Create("Other");
    Tween healthy = Tweens::Move(other->transform(), {2, 0, 0}, 0.5f);
    Step(1);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(healthy.IsActive());
    StepSeconds(0.5f);
    EXPECT_EQ(other->transform().position().x, 2);

    Tween throwsOnComplete = FloatTween(1, 0.1f).OnComplete([] { throw std::logic_error("no"); });
    throwsOnComplete.Complete();
    EXPECT_FALSE(throwsOnComplete.IsActive());
}

TEST_F(TweenTest, RotationTakesTheShortWayOrTheFullTurn) {
    transform.SetRotation(350);
    Tweens::Rotate(transform, 10, 1).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_NEAR(transform.rotation(), 360, 0.5f);  // through 0, not back through 180
    StepSeconds(0.5f);
    EXPECT_NEAR(transform.rotation(), 370, kTolerance);

    GameObject* spinner = GameObject::Create("Spinner");
    Transform& s = spinner->transform();
    s.SetLocalRotation(720);  // wound up by earlier turns: still spins once
    Tweens::LocalRotate(s, 360, 2, RotateMode::FullTurn).SetEase(Ease::Linear).SetLoops(-1);
    StepSeconds(1);
    EXPECT_NEAR(s.localRotation(), 180, 0.5f);
    StepSeconds(1.5f);  // restarted from 0
    EXPECT_NEAR(s.localRotation(), 90, 0.5f);

    GameObject* still = GameObject::Create("Still");
    Tweens::Rotate(still->transform(), 360, 1);  // the short way from 0 to 360 is no turn
    StepSeconds(0.5f);
    EXPECT_NEAR(std::fmod(still->transform().rotation(), 360.0f), 0, kTolerance);
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    const Vector3 home{0, 0, -10};
    transform.SetLocalPosition(home);
    Tweens::ShakePosition(transform, 0.25f, {0.4f, 0.4f, 0}, 10, 90);
    float furthest = 0;
    for (int i = 0; i < 14; ++i) {
        Step(1);
        const Vector3 p = transform.localPosition();
        EXPECT_LE(std::abs(p.x - home.x), 0.4f + kTolerance);
        EXPECT_LE(std::abs(p.y - home.y), 0.4f + kTolerance);
        EXPECT_EQ(p.z, home.z);
        furthest = std::max(furthest, std::hypot(p.x, p.y));
    }
    EXPECT_GT(furthest, 0.05f);
    StepSeconds(0.1f);
    EXPECT_EQ(transform.localPosition(), home);
}

TEST_F(TweenTest, EveryOperationIsCaughtOffTheMainThread) {
    Tween tween = Tweens::Progress({}, [](float) {}, 1);
    platform::Sequence sequence = platform::Sequence::Create();
    Tween part = Tweens::Progress({}, [](float) {}, 1);
    const platform::Scene* scene = object->scene();
    testing_support::ExpectCaughtOffMainThread({
        {"Tweens::Progress", [] { (void)Tweens::Progress({}, [](float) {}, 1); }},
        {"Tweens::Move", [this] { (void)Tweens::Move(transform, {1, 0, 0}, 1); }},
        {"IsActive", [tween] { (void)tween.IsActive(); }},
        {"IsPlaying", [tween] { (void)tween.IsPlaying(); }},
        {"Pause", [tween]() mutable { tween.Pause(); }},
        {"Play", [tween]() mutable { tween.Play(); }},
        {"SetDelay", [tween]() mutable { tween.SetDelay(1); }},
        {"SetLoops", [tween]() mutable { tween.SetLoops(2); }},
        {"SetUpdate", [tween]() mutable { tween.SetUpdate(true); }},
        {"OnComplete", [tween]() mutable { tween.OnComplete([] {}); }},
        {"OnUpdate", [tween]() mutable { tween.OnUpdate([] {}); }},
        {"SetEase", [tween]() mutable { tween.SetEase(Ease::Linear); }},
        {"SetRelative", [tween]() mutable { tween.SetRelative(); }},
        {"Complete", [tween]() mutable { tween.Complete(); }},
        {"Kill", [tween]() mutable { tween.Kill(); }},
        {"Sequence::Create", [] { (void)platform::Sequence::Create(); }},
        {"Sequence::Append", [sequence, part]() mutable { sequence.Append(part); }},
        {"Sequence::Join", [sequence, part]() mutable { sequence.Join(part); }},
        {"Sequence::Insert", [sequence, part]() mutable { sequence.Insert(0, part); }},
        {"Sequence::AppendInterval", [sequence]() mutable { sequence.AppendInterval(1); }},
        {"Sequence::PrependInterval", [sequence]() mutable { sequence.PrependInterval(1); }},
        {"Sequence::AppendCallback", [sequence]() mutable { sequence.AppendCallback([] {}); }},
        {"Sequence::InsertCallback", [sequence]() mutable { sequence.InsertCallback(0, [] {}); }},
        {"Sequence::SetTarget", [sequence]() mutable { sequence.SetTarget({}); }},
        {"Sequence::Duration", [sequence] { (void)sequence.Duration(); }},
        {"TweenManager::Kill", [this] { (void)TweenManager::Kill(*object); }},
        {"TweenManager::KillInScene", [scene] { (void)TweenManager::KillInScene(*scene); }},
        {"TweenManager::KillAll", [] { (void)TweenManager::KillAll(); }},
        {"TweenManager::ActiveCount", [] { (void)TweenManager::ActiveCount(); }},
        {"TweenManager::defaultEase", [] { (void)TweenManager::defaultEase(); }},
        {"TweenManager::SetDefaultEase", [] { TweenManager::SetDefaultEase(Ease::OutQuad); }},
        {"TweenManager::Advance", [] { TweenManager::Advance(0, 0); }},
        {"TweenManager::Reset", [] { TweenManager::Reset(); }},
    });
}

}  // namespace
