#pragma once
// The skeletal-animation stand-in. Content registers skeleton data (named skins, named
// animations with durations, and a drawing function); a view plays animations on tracks and draws
// the current pose through the data's drawing function: SkeletonAnimation in the world, and
// ui::SkeletonGraphic inside an interface rectangle (platform/ui/skeleton_graphic.h). Track time
// advances in Update on scaled time, or on real time when `unscaledTime` is set (views on screens
// that animate while the game is paused).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/core/resources.h"

namespace platform {

// What the drawing function is given: where to draw and what pose to show.
struct SkeletonPose {
    std::string skin;
    std::string animation;  // empty in the setup pose
    float time = 0;         // seconds into the animation (wrapped when looping)
    float duration = 0;
    bool loop = false;
    Color color = Color::White();
    bool flipX = false;
};

class SkeletonData : public Asset {
public:
    using DrawFunction = std::function<void(Painter&, const SkeletonPose&, Rect screenRect)>;

    // For data whose drawing function draws the pictures it shows at its first call: `make` draws
    // them ahead, on any thread, and `isDone` says whether that is done.
    struct Preparation {
        std::function<void()> make;
        std::function<bool()> isDone;
    };

    SkeletonData(std::set<std::string> skins, std::map<std::string, float> animationDurations,
                 DrawFunction draw, Vector2 worldSize = {1, 1}, Preparation preparation = {})
        : skins_(std::move(skins)),
          animations_(std::move(animationDurations)),
          draw_(std::move(draw)),
          preparation_(std::move(preparation)),
          size_(worldSize) {}

    bool HasSkin(const std::string& name) const { return skins_.contains(name); }
    // Duration of an animation, none when the data has no such animation.
    std::optional<float> FindAnimation(const std::string& name) const;
    const DrawFunction& draw() const { return draw_; }
    Vector2 worldSize() const { return size_; }  // at scale 1
    void MakeReady() const override {
        if (preparation_.make) preparation_.make();
    }
    bool IsReady() const override { return !preparation_.isDone || preparation_.isDone(); }

private:
    std::set<std::string> skins_;
    std::map<std::string, float> animations_;
    DrawFunction draw_;
    Preparation preparation_;
    Vector2 size_;
};

struct TrackEntry {
    std::string animation;
    float duration = 0;
    float trackTime = 0;
    bool loop = false;
    float mixDuration = 0;
    bool IsComplete() const { return !loop && trackTime >= duration; }
};

// What a skeleton view plays: its data, the skin and the animation tracks, and the pose they give.
// Track time advances by Advance, on scaled time or, with `unscaledTime`, on real time. The world
// view (SkeletonAnimation) and the interface view (ui::SkeletonGraphic) share it.
class SkeletonPlayback {
public:
    std::shared_ptr<SkeletonData> skeletonData;
    float timeScale = 1;
    bool unscaledTime = false;

    // False (and the skin kept) when the data has no such skin.
    bool SetSkin(const std::string& name);
    const std::string& skin() const { return skin_; }
    bool HasSkin(const std::string& name) const { return skeletonData && skeletonData->HasSkin(name); }
    void SetToSetupPose();
    void ClearTracks();
    // Plays `name` on `track` from its start; none (with a warning) when the data has no such animation.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    const TrackEntry* GetCurrent(int track) const;
    const std::string& CurrentAnimation(int track = 0) const;  // empty when the track plays nothing

    virtual ~SkeletonPlayback() = default;

protected:
    // Moves every track on by this frame's time.
    void Advance();
    // The pose of the lowest playing track, in `color` and mirrored by `flipX`, valid until the
    // playback changes. Its names follow the skin and the animations as they are set; drawing copies
    // none of them.
    const SkeletonPose& PoseOf(Color color, bool flipX) const;
    // Names the view in warnings.
    virtual std::string ViewName() const = 0;

private:
    // Brings the pose's animation name in line with the lowest playing track.
    void FollowLowestTrack();

    std::string skin_;
    std::map<int, TrackEntry> tracks_;
    mutable SkeletonPose pose_;
};

// A skeleton in the world, drawn by the main camera over its data's world size at its object's
// position and scale.
class SkeletonAnimation : public Renderer, public SkeletonPlayback {
public:
    Color color = Color::White();
    bool flipX = false;

    void Update() override { Advance(); }
    void Render(Painter& painter) override;
    Bounds bounds() const override;
    // The pose of the lowest playing track (what Render draws).
    const SkeletonPose& Pose() const { return PoseOf(color, flipX); }

private:
    std::string ViewName() const override { return DebugName(); }
};

}  // namespace platform
