#pragma once
// The notice strip's layout: a dark pill near the bottom of the screen with a line of white text,
// closed (no width) until a notice opens it. Built under `noticeLayer`, a canvas of the first scene
// above every screen, so a notice plays out over scene changes. It never takes the pointer.
namespace platform {
class GameObject;
}  // namespace platform

namespace content::scenes {

void BuildBottomNotifyPopup(platform::GameObject& noticeLayer);

}  // namespace content::scenes
