#include "platform/skeleton.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/time.h"

namespace platform {

std::optional<float> SkeletonData::FindAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    if (it == animations_.end()) return std::nullopt;
    return it->second;
}

bool SkeletonAnimation::SetSkin(const std::string& name) {
    if (!HasSkin(name)) return false;
    skin_ = name;
    pose_.skin = name;
    return true;
}

void SkeletonAnimation::SetToSetupPose() {
    for (auto& [track, entry] : tracks_) entry.trackTime = 0;
}

void SkeletonAnimation::ClearTracks() {
    tracks_.clear();
    FollowLowestTrack();
}

void SkeletonAnimation::FollowLowestTrack() {
    if (tracks_.empty())
        pose_.animation.clear();
    else if (pose_.animation != tracks_.begin()->second.animation)
        pose_.animation = tracks_.begin()->second.animation;
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    const auto duration = skeletonData ? skeletonData->FindAnimation(name) : std::nullopt;
    if (!duration) {
        LogWarning("{} has no animation '{}'", DebugName(), name);
        return nullptr;
    }
    TrackEntry& entry = tracks_[track];
    entry = TrackEntry{name, *duration, 0, loop, 0};
    FollowLowestTrack();
    return &entry;
}

const TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : &it->second;
}

const std::string& SkeletonAnimation::CurrentAnimation(int track) const {
    static const std::string kNone;
    const TrackEntry* entry = GetCurrent(track);
    return entry ? entry->animation : kNone;
}

void SkeletonAnimation::Update() {
    const float dt = (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale;
    for (auto& [track, entry] : tracks_) entry.trackTime += dt;
}

const SkeletonPose& SkeletonAnimation::Pose() const {
    SkeletonPose& pose = pose_;
    pose.color = color;
    pose.flipX = flipX;
    pose.time = pose.duration = 0;
    pose.loop = false;
    if (!tracks_.empty()) {
        const TrackEntry& entry = tracks_.begin()->second;
        pose.duration = entry.duration;
        pose.loop = entry.loop;
        pose.time = entry.loop && entry.duration > 0 ? std::fmod(entry.trackTime, entry.duration)
                                                     : std::min(entry.trackTime, entry.duration);
    }
    return pose;
}

Bounds SkeletonAnimation::bounds() const {
    const Vector2 size = skeletonData ? skeletonData->worldSize() : Vector2{};
    const Vector3 scale = gameObject().transform().lossyScale();
    const Vector3 at = gameObject().transform().position();
    // A mirrored object has a negative scale; its size must still be positive.
    return {{at.x, at.y}, {size.x * std::abs(scale.x), size.y * std::abs(scale.y)}};
}

void SkeletonAnimation::Render(Painter& painter) {
    if (!skeletonData || !skeletonData->draw()) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Bounds b = bounds();
    const Vector3 lo = camera->WorldToScreenPoint(Vector3(b.Min()));
    const Vector3 hi = camera->WorldToScreenPoint(Vector3(b.Max()));
    Pose();
    // A negative x scale mirrors the drawing, as it mirrors a sprite.
    if (gameObject().transform().lossyScale().x < 0) pose_.flipX = !pose_.flipX;
    skeletonData->draw()(painter, pose_, Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

}  // namespace platform
