#pragma once
// The interface's panels, buttons and bars: popup and card backgrounds, the title ribbon, the coin
// panel, notice strip and warning banner, leaderboard rows, settings switches, the name field,
// the avatar ring, the tutorial bubble, raised buttons in six colours and round icon buttons, and
// the backs and fills of every bar and gauge, the lives over the creature, the result popup's
// multiplier bar and pointer, and the keyboard focus's rings round buttons.
// Each image is drawn at the size ArtPaths gives it, so that it is shown without stretching.
#include <memory>

#include "content/art/art_canvas.h"
#include "content/art/ui_icons.h"

namespace content::art {

enum class RankRow { Top1, Top2, Top3, You, Default };

class Panels {
public:
    Panels() = delete;

    struct Size {
        int width, height;
        // The size in canvas units of a rectangle that shows the image at its own pixels.
        constexpr platform::Vector2 AsVector() const {
            return {static_cast<float>(width), static_cast<float>(height)};
        }
    };
    static constexpr Size kPopup{900, 1150};
    static constexpr Size kHeader{800, 180};
    static constexpr Size kMultiplierBar{800, 130};
    static constexpr Size kMultiplierArrow{80, 100};
    static constexpr Size kExpBar{720, 64};
    static constexpr Size kLoadingBar{800, 72};
    static constexpr Size kGauge{320, 44};
    // The lives over the creature: a back with a well for each life, and the segment lit in a well.
    static constexpr int kLifeSegments = 3;
    static constexpr Size kLifeBar{156, 34};
    static constexpr Size kLifeSegment{44, 22};
    static constexpr float kLifeSegmentStep = 50;
    // The centre of well `index` (0 at the left), in pixels right of the bar's centre.
    static constexpr float LifeSegmentX(int index) {
        return (static_cast<float>(index) - (kLifeSegments - 1) / 2.0f) * kLifeSegmentStep;
    }
    static constexpr Size kButton{440, 150};
    static constexpr Size kRoundButton{150, 150};
    // The focus rings are this many pixels larger on every side than the button's image they go
    // round: laid over a button with the same share of its size beyond each edge, a ring circles
    // the button's shape however the button is stretched.
    static constexpr int kFocusMargin = 24;

    static std::shared_ptr<platform::Image> Popup();
    static std::shared_ptr<platform::Image> Header();
    static std::shared_ptr<platform::Image> Card();
    static std::shared_ptr<platform::Image> CoinPanel();
    static std::shared_ptr<platform::Image> Notice();
    static std::shared_ptr<platform::Image> Warning();
    static std::shared_ptr<platform::Image> Rank(RankRow row);
    static std::shared_ptr<platform::Image> Switch(bool on);
    static std::shared_ptr<platform::Image> NameField();
    static std::shared_ptr<platform::Image> AvatarFrame();
    static std::shared_ptr<platform::Image> TutorialBubble();
    static std::shared_ptr<platform::Image> Dim();

    // A raised 440 x 150 button of `color` for a label.
    static std::shared_ptr<platform::Image> Button(Color color);
    // A raised round 150 x 150 button, with `icon` on it or plain.
    static std::shared_ptr<platform::Image> RoundButton(Color color);
    static std::shared_ptr<platform::Image> RoundButton(Color color, UiIcon icon);

    // The keyboard focus's ring round a Button and round a RoundButton.
    static std::shared_ptr<platform::Image> FocusRing();
    static std::shared_ptr<platform::Image> RoundFocusRing();

    // A bar's back (a dark well) and its fill.
    static std::shared_ptr<platform::Image> BarBack(Size size);
    static std::shared_ptr<platform::Image> BarFill(Size size, Color color);
    static std::shared_ptr<platform::Image> LifeBarBack();
    static std::shared_ptr<platform::Image> LifeSegment();
    // The result popup's game::ui::MultiplierZones, at one pixel a canvas unit.
    static std::shared_ptr<platform::Image> MultiplierBar();
    static std::shared_ptr<platform::Image> MultiplierArrow();
};

}  // namespace content::art
