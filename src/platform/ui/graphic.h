#pragma once
// Graphic: the base of everything a canvas draws (images, text labels). It has a colour, a tint
// that a button sets to show its state, and a switch for being a raycast target: a target blocks
// the pointer (even when fully transparent) and is where pointer events start. The canvas calls
// Draw at the drawing step; Draw must not change the world.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Painter;
}  // namespace platform

namespace platform::ui {

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void OnCreate() override;

    // Draws the graphic; `alpha` is the opacity of the groups above it.
    virtual void Draw(Painter& painter, float alpha) = 0;
    // Whether a screen point hits the graphic: inside its rectangle by default.
    virtual bool IsRaycastHit(Vector2 screen) const;

    RectTransform& rectTransform() const;
    // Multiplies the colour when drawn (buttons set it for pressed and disabled looks).
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // The colour as drawn: colour × tint, with the groups' alpha.
    Color drawColor(float alpha) const { return Tinted(color, alpha); }
    // Any colour × tint, with the groups' alpha.
    Color Tinted(Color c, float alpha) const {
        return {c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a * tint_.a * alpha};
    }

private:
    Color tint_ = Color::White();
};

}  // namespace platform::ui
