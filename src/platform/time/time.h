#pragma once
// Frame time. The engine sets it once per frame, before any hook runs; everything gameplay reads
// comes from here (no component keeps a clock of its own). Scaled time stops at time scale 0;
// unscaled ("real") time always runs. The clocks add up in double: a float sum stops moving once
// a frame is less than half its last digit (2^19 s, six days of play, or half an hour of a headless
// run at full speed), and everything waiting on real time, a paused popup's buttons among them,
// would wait for ever. Read out as float they keep moving, in steps of at most 1/16 s that long.
namespace platform {

class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;  // seconds of scaled time per fixed step

    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float time() { return static_cast<float>(time_); }  // scaled seconds since start
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale);
    // The longest real frame that counts; a longer stall advances time by this much only.
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static void SetMaximumDeltaTime(float seconds);
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps);
    static int frameCount() { return frameCount_; }

    // Engine only: begins a frame that took `realSeconds`.
    static void BeginFrame(float realSeconds);
    // Engine only: back to the state at start.
    static void Reset();

private:
    static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    static inline double time_ = 0, unscaledTime_ = 0;
    static inline float timeScale_ = 1, maximumDeltaTime_ = 1.0f / 3.0f;
    static inline int targetFrameRate_ = -1, frameCount_ = 0;
};

}  // namespace platform
