#pragma once
// CountryView: the picker of the flag shown in the player's leaderboard rows. It shows the chosen
// country's flag; each step (wired to the picker's arrows) moves the choice by a number of
// countries, wrapping at both ends of `flags`, and stores it at once. The player's entry in the
// stored board keeps its own country: only the picker's record changes. Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "save/country.h"
#include "save/player_country_data.h"

namespace platform::ui {
class Button;
class UIImage;
}  // namespace platform::ui

namespace game::ui {

class CountryView : public platform::Component {
public:
    // Editor values: the flag shown, the arrows (wired by the layout) and one flag per country.
    platform::Ref<platform::ui::UIImage> flag;
    platform::Ref<platform::ui::Button> leftBtn, rightBtn;
    std::vector<std::shared_ptr<platform::Sprite>> flags;

    save::Country country() const { return country_; }
    // Plays the button sound, moves the choice by `value` and stores it.
    void OnClickNewCountry(int value);

    void OnCreate() override;

private:
    void ShowFlag();

    std::optional<save::PlayerCountryData> playerCountry;
    save::Country country_ = save::Country::VN;
};

}  // namespace game::ui
