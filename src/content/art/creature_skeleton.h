#pragma once
// The creature's skeleton data: skins "lv1" to "lv30", and for every animation-name prefix that the
// progression rules produce the animations "<prefix>idle", "run", "die", "attack" and "attack2".
// Its drawing function draws the skin's look (CreatureLooks) posed by the animation's time
// (CreatureAnimation): each skin's parts are drawn into sprites the first time that skin is drawn
// and kept with the data (a few tens of milliseconds per skin; PrepareSkin draws them ahead, on any
// thread, and a first frame meanwhile waits for it); afterwards a frame costs one sprite per part.
// The same data serves the player, the monsters, the bosses and the previews on popups. Drawing on
// the main thread only.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/art/art_canvas.h"
#include "platform/render/skeleton.h"

namespace content::art {

class CreatureLibrary;

// The registered asset: skeleton data that can also draw a skin's parts ahead of its first frame.
class CreatureSkeletonData : public platform::SkeletonData {
public:
    explicit CreatureSkeletonData(std::shared_ptr<CreatureLibrary> library);
    // Draws the parts of skin `skin` (1 to 30) now, if that was not done yet. Any thread.
    void PrepareSkin(int skin);
    bool IsPrepared(int skin) const;

private:
    std::shared_ptr<CreatureLibrary> library_;
};

class CreatureSkeleton {
public:
    CreatureSkeleton() = delete;

    // The creature's box at scale 1, in world units.
    static constexpr Vector2 kWorldSize{1.8f, 1.8f};
    // Resolution of the parts' sprites, in pixels per rig unit.
    static constexpr float kPixelsPerRigUnit = 1.25f;

    static std::set<std::string> SkinNames();
    static std::map<std::string, float> AnimationDurations();
    static std::shared_ptr<CreatureSkeletonData> MakeData();

    // The setup pose of skin `skin` (1 to 30) framed as a portrait (head and shoulders, or the
    // whole bowl) in `box` of the canvas.
    static void DrawPortrait(ArtCanvas& canvas, int skin, Rect box);
    // The skin number of a skin name ("lv7" is 7); 1 for a name that is not one.
    static int SkinNumber(const std::string& skin);
};

}  // namespace content::art
