#pragma once
// Ready-made tweens of interface widgets, on the engine's tween core (tween.h): anchored position,
// opacity of an image, a label or a group, fill amount, and counters and typing shown in a label.
// Targets follow what each moves: position tweens target the object's Transform (so killing the
// tweens of a transform stops them too, as it stops its scale and rotation tweens), the others
// target the widget. A tween whose widget is destroyed ends silently. Start values are read when
// the tween starts; set scaled or real time with SetUpdate as for any tween.
#include <cstdint>
#include <string>

#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace platform::ui {

class CanvasGroup;
class Graphic;
class RectTransform;
class UIImage;
class UIText;

namespace Tweens {

// Anchored position, in canvas units.
Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween AnchorPosX(RectTransform& rect, float endX, float duration);
Tween AnchorPosY(RectTransform& rect, float endY, float duration);

// The alpha of an image's or a label's colour, or a group's alpha.
Tween Fade(Graphic& graphic, float endAlpha, float duration);
Tween Fade(CanvasGroup& group, float endAlpha, float duration);

// A Filled image's fill amount (kept to 0..1).
Tween FillAmount(UIImage& image, float end, float duration);

// A whole number counted in the label's text, with thousands separators.
Tween Counter(UIText& label, std::int64_t from, std::int64_t to, float duration);
// `text` typed into the label over what it showed when the tween starts.
Tween Typing(UIText& label, std::string text, float duration);

}  // namespace Tweens

}  // namespace platform::ui
