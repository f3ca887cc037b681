#pragma once
// The height of the play field's view in world units, as the rules read it: what lies well below
// the view counts as gone. The play field's camera controller writes it when it fits the view;
// until then, and after Reset (also by the engine reset), it is the default portrait view. Main
// thread only.

namespace game::rules {

class PlayFieldView {
public:
    PlayFieldView() = delete;

    // A 1080x1920 portrait screen at 120 pixels per world unit: a view 16 units high.
    static constexpr float kDefaultHeight = 1920.0f / 120.0f;

    static float Height();
    static void SetHeight(float viewHeight);
    static void Reset();
};

}  // namespace game::rules
