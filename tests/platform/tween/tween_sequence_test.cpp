#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_sequence.h"
#include "platform/tween/tween_transform.h"
#include "support/engine_fixture.h"

namespace {

using platform::Ease;
using platform::GameObject;
using platform::LoopType;
using platform::Sequence;
using platform::Time;
using platform::Tween;
namespace Tweens = platform::Tweens;

constexpr float kFrame = 1.0f / 60.0f;

class SequenceTest : public testing_support::EngineFixture {
protected:
    GameObject* object = GameObject::Create("Thing");
    float value = 0;
    // Entries "what@seconds", seconds of real time rounded to hundredths.
    std::vector<std::string> log;

    Tween ValueTo(float end, float duration) {
        return Tweens::To<float>(
                   *object, [this] { return value; }, [this](const float& v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // A tween of nothing but time, that logs when it ends.
    Tween Timed(const std::string& name, float duration) {
        return Tweens::Progress(
                   *object, [](float) {}, duration)
            .OnComplete([this, name] { Note(name); });
    }
    std::function<void()> Noting(const std::string& name) {
        return [this, name] { Note(name); };
    }
    void Note(const std::string& what) {
        const int hundredths = static_cast<int>(Time::unscaledTime() * 100 + 0.5f);
        log.push_back(what + "@" + std::to_string(hundredths / 100) + "." +
                      (hundredths % 100 < 10 ? "0" : "") + std::to_string(hundredths % 100));
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksPlayInTimeOrder) {
    auto sequence = Sequence::Create()
                        .AppendCallback(Noting("start"))
                        .Append(Timed("a", 0.5f))
                        .Join(Timed("b", 0.25f))
                        .AppendInterval(0.25f)
                        .AppendCallback(Noting("after interval"))
                        .Insert(0.1f, Timed("c", 0.1f))
                        .InsertCallback(0.3f, Noting("inserted"))
                        .Append(Timed("d", 0.25f))
                        .OnComplete(Noting("complete"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    StepSeconds(1.1f);
    // Each stamp is the end of the frame that reached the time.
    EXPECT_EQ(log, (std::vector<std::string>{"start@0.02", "c@0.20", "b@0.25", "inserted@0.30", "a@0.50",
                                             "after interval@0.75", "d@1.00", "complete@1.00"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsRetraceTheirPathBackwards) {
    Time::SetTimeScale(0);  // an unscaled sequence runs while the game is paused
    platform::Transform& arrow = object->transform();
    arrow.SetLocalPosition({100, 0, 0});
    Sequence::Create()
        .Append(Tweens::LocalMove(arrow, {385, 0, 0}, 1).SetEase(Ease::Linear))
        .Append(Tweens::LocalMove(arrow, {-385, 0, 0}, 1).SetEase(Ease::Linear))
        .SetLoops(-1, LoopType::Yoyo)
        .SetUpdate(true);
    const struct {
        float at, x;
    } path[] = {{0.5f, 242.5f}, {1.5f, 0}, {2, -385}, {2.5f, 0}, {3.5f, 242.5f}, {4, 100}, {4.5f, 242.5f}};
    float now = 0;
    for (const auto& p : path) {
        StepSeconds(p.at - now);
        now = p.at;
        EXPECT_NEAR(arrow.localPosition().x, p.x, 770 * kFrame) << "at " << p.at;
    }
}

TEST_F(SequenceTest, YoyoLoopsFireTheirCallbacksOnTheWayBack) {
    bool shown = true;
    std::vector<std::string> blinks;
    int completions = 0;
    Sequence::Create()
        .AppendCallback([&] {
            shown = false;
            blinks.push_back("hide");
        })
        .AppendInterval(0.15f)
        .AppendCallback([&] {
            shown = true;
            blinks.push_back("show");
        })
        .AppendInterval(0.15f)
        .SetLoops(5, LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    StepSeconds(0.2f);
    EXPECT_TRUE(shown);
    StepSeconds(0.15f);  // on the way back: "show" at 0.45, "hide" at 0.6
    StepSeconds(0.15f);
    EXPECT_TRUE(shown);
    StepSeconds(1.1f);
    const std::vector<std::string> expected{"hide", "show", "show", "hide", "hide",
                                            "show", "show", "hide", "hide", "show"};
    EXPECT_EQ(blinks, expected);
    EXPECT_TRUE(shown);  // an odd number of loops ends on the forward way
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, APrependedPauseIsPartOfEveryLoopButTheStartDelayIsNot) {
    int delayed = 0, prepended = 0;
    Sequence::Create().SetDelay(0.5f).AppendCallback([&] { ++delayed; }).AppendInterval(0.5f).SetLoops(3);
    Sequence::Create()
        .AppendCallback([&] { ++prepended; })
        .AppendInterval(0.5f)
        .PrependInterval(0.5f)
        .SetLoops(3);
    StepSeconds(1.2f);
    EXPECT_EQ(delayed, 2);    // at 0.5 and 1.0
    EXPECT_EQ(prepended, 1);  // at 0.5; the next at 1.5
    StepSeconds(1.4f);
    EXPECT_EQ(delayed, 3);
    EXPECT_EQ(prepended, 3);

    // A pulse that pauses, shrinks and grows, then (backwards) grows, shrinks and pauses.
    platform::Transform& t = object->transform();
    Time::SetTimeScale(0);
    Sequence::Create()
        .Append(Tweens::Scale(t, 0.9f, 0.2f).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(t, 1.0f, 0.2f).SetEase(Ease::InOutSine))
        .SetLoops(-1, LoopType::Yoyo)
        .PrependInterval(1.5f)
        .SetUpdate(true);
    const struct {
        float at;
        bool smaller;
    } pulse[] = {{1.0f, false}, {1.6f, true},  {2.0f, true}, {2.2f, true},
                 {3.0f, false}, {5.0f, false}, {5.4f, true}};
    float now = 0;
    for (const auto& p : pulse) {
        StepSeconds(p.at - now);
        now = p.at;
        EXPECT_EQ(t.localScale().x < 0.99f, p.smaller) << "at " << p.at << ": " << t.localScale().x;
    }
}

TEST_F(SequenceTest, EndlessRestartLoopsRewindTheirTweensAndRunOn) {
    int loops = 0;
    auto sequence = Sequence::Create()
                        .AppendInterval(0.2f)
                        .Append(ValueTo(1, 0.5f))
                        .Append(ValueTo(2, 0.5f))
                        .AppendCallback([&] { ++loops; })
                        .SetLoops(-1);
    StepSeconds(0.95f);
    EXPECT_NEAR(value, 1.5f, 0.05f);
    StepSeconds(0.35f);  // 1.3: the second loop's pause, back at the first tween's start
    EXPECT_NEAR(value, 0, 1e-6f);
    StepSeconds(0.3f);  // 1.6: from there again
    EXPECT_NEAR(value, 0.4f, 0.05f);
    StepSeconds(2.1f);
    EXPECT_EQ(loops, 3);
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_TRUE(sequence.IsPlaying());
}

TEST_F(SequenceTest, UnscaledSequencesRunWhileTheGameIsPausedAndScaledOnesWait) {
    bool unscaledShown = false, scaledShown = false;
    Time::SetTimeScale(0);
    Sequence::Create().AppendInterval(2).AppendCallback([&] { unscaledShown = true; }).SetUpdate(true);
    Sequence::Create().AppendInterval(2).AppendCallback([&] { scaledShown = true; });
    StepSeconds(1.9f);
    EXPECT_FALSE(unscaledShown);
    StepSeconds(0.2f);
    EXPECT_TRUE(unscaledShown);
    EXPECT_FALSE(scaledShown);
    Time::SetTimeScale(1);
    StepSeconds(2);
    EXPECT_TRUE(scaledShown);
}

TEST_F(SequenceTest, KillWithoutCompletingStopsWhereItIsAndCompletingPlaysTheRestAtOnce) {
    auto build = [&] {
        return Sequence::Create()
            .Append(ValueTo(10, 1))
            .AppendCallback(Noting("middle"))
            .Append(ValueTo(20, 1))
            .OnComplete(Noting("complete"));
    };
    auto killed = build();
    StepSeconds(0.5f);
    killed.Kill();
    const float left = value;
    StepSeconds(2);
    EXPECT_EQ(value, left);
    EXPECT_TRUE(log.empty());

    auto completed = build();
    StepSeconds(0.5f);
    completed.Kill(true);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].substr(0, 7), "middle@");
    EXPECT_EQ(log[1].substr(0, 9), "complete@");
    EXPECT_FALSE(completed.IsActive());
}

TEST_F(SequenceTest, ItsOwnCallbacksMayKillOrCompleteIt) {
    Sequence killer;
    killer = Sequence::Create().AppendCallback([&] { killer.Kill(); }).AppendCallback(Noting("never"));
    Sequence completer;
    completer = Sequence::Create()
                    .AppendCallback([&] { completer.Complete(); })
                    .AppendInterval(1)
                    .AppendCallback(Noting("late"))
                    .Append(ValueTo(5, 1))
                    .OnComplete(Noting("done"));
    Step(1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].substr(0, 5), "late@");
    EXPECT_EQ(log[1].substr(0, 5), "done@");
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(killer.IsActive());
    EXPECT_FALSE(completer.IsActive());
    Step(100);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SequenceTest, EndsSilentlyWhenTheTargetOfATweenInsideIsDestroyed) {
    GameObject* other = GameObject::Create("Other");
    auto sequence = Sequence::Create()
                        .Append(Tweens::Move(other->transform(), {1, 0, 0}, 0.5f))
                        .AppendCallback(Noting("after move"))
                        .OnComplete(Noting("complete"));
    Step(2);
    GameObject::Destroy(other);
    StepSeconds(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ItsTweensBelongToItAndItIsBuiltBeforeItStarts) {
    Tween inside = ValueTo(1, 0.5f).SetLoops(-1);  // inside a sequence: plays once
    auto sequence = Sequence::Create().Append(inside);
    inside.Kill();  // ignored: the sequence runs it
    EXPECT_TRUE(inside.IsActive());

    Step(1);
    sequence.AppendInterval(5).AppendCallback(Noting("too late"));  // started: ignored
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);

    StepSeconds(0.5f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(inside.IsActive());
    EXPECT_TRUE(log.empty());
}

// Appending a tween that already runs on its own is a mistake of the caller: debug builds stop at it,
// release builds leave the sequence without it.
TEST_F(SequenceTest, ATweenRunningOnItsOwnCannotJoinASequence) {
    Tween running = ValueTo(3, 1);
    Step(1);
    auto other = Sequence::Create();
    EXPECT_DEBUG_DEATH(other.Append(running), "only a tween that has not started");
    EXPECT_FLOAT_EQ(other.Duration(), 0);
}

}  // namespace
