#pragma once
// UIImage: a sprite (or, without one, a plain rectangle of its colour) stretched over the object's
// rectangle, turned and scaled with its Transform. A Filled image shows only `fillAmount` (0..1)
// of its width, from the left or from the right, for bars and countdown gauges; filled images are
// drawn upright. preserveAspect fits the sprite inside the rectangle without stretching it.
// (Named UIImage because Image is the engine's pixel image.)
#include <memory>

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace platform::ui {

class UIImage : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillOrigin { Left, Right };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    void Draw(Painter& painter, float alpha) override;

private:
    float fillAmount_ = 1;
};

}  // namespace platform::ui
