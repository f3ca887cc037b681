#include "platform/render/skeleton.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/time/time.h"

namespace platform {

std::optional<float> SkeletonData::FindAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    if (it == animations_.end()) return std::nullopt;
    return it->second;
}

bool SkeletonPlayback::SetSkin(const std::string& name) {
    if (!HasSkin(name)) return false;
    skin_ = name;
    pose_.skin = name;
    return true;
}

void SkeletonPlayback::SetToSetupPose() {
    for (auto& [track, entry] : tracks_) entry.trackTime = 0;
}

void SkeletonPlayback::ClearTracks() {
    tracks_.clear();
    FollowLowestTrack();
}

void SkeletonPlayback::FollowLowestTrack() {
    if (tracks_.empty())
        pose_.animation.clear();
    else if (pose_.animation != tracks_.begin()->second.animation)
        pose_.animation = tracks_.begin()->second.animation;
}

TrackEntry* SkeletonPlayback::SetAnimation(int track, const std::string& name, bool loop) {
    const auto duration = skeletonData ? skeletonData->FindAnimation(name) : std::nullopt;
    if (!duration) {
        LogWarning("{} has no animation '{}'", ViewName(), name);
        return nullptr;
    }
    TrackEntry& entry = tracks_[track];
    entry = TrackEntry{name, *duration, 0, loop, 0};
    FollowLowestTrack();
    return &entry;
}

const TrackEntry* SkeletonPlayback::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : &it->second;
}

const std::string& SkeletonPlayback::CurrentAnimation(int track) const {
    static const std::string kNone;
    const TrackEntry* entry = GetCurrent(track);
    return entry ? entry->animation : kNone;
}

void SkeletonPlayback::Advance() {
    const float dt = (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale;
    for (auto& [track, entry] : tracks_) entry.trackTime += dt;
}

const SkeletonPose& SkeletonPlayback::PoseOf(Color color, bool flipX) const {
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
    return {{at.x, at.y}, {size.x * std::abs(scale.x), size.y * std::abs(scale.y)}};
}

void SkeletonAnimation::Render(Painter& painter) {
    if (!skeletonData || !skeletonData->draw()) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Bounds b = bounds();
    const Vector3 lo = camera->WorldToScreenPoint(Vector3(b.Min()));
    const Vector3 hi = camera->WorldToScreenPoint(Vector3(b.Max()));
    // A negative x scale mirrors the drawing, as it mirrors a sprite.
    const bool mirrored = flipX != (gameObject().transform().lossyScale().x < 0);
    skeletonData->draw()(painter, PoseOf(color, mirrored), Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

}  // namespace platform
