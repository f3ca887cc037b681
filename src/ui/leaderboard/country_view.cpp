/*
 * Keeps the flag on show, the current choice and the saved record in step: creation reads the
 * record, and each arrow press writes it before redrawing.
 */
#include "ui/leaderboard/country_view.h"

#include "platform/ui/ui_image.h"
#include "ui/base/button_sound.h"

namespace game::ui {

void CountryView::OnCreate() {
    playerCountry.emplace();
    country_ = playerCountry->GetCountry();
    ShowFlag();
}

void CountryView::OnClickNewCountry(int value) {
    PlayButtonSound();
    if (flags.empty()) return;
    const int last = static_cast<int>(flags.size()) - 1;
    int next = static_cast<int>(country_) + value;
    // Overshoot lands on the opposite end without carrying a remainder: with 5 flags, 4 + 1 and 4
    // + 3 both give 0.
    if (next < 0) next = last;
    if (next > last) next = 0;
    country_ = static_cast<save::Country>(next);
    if (!playerCountry) playerCountry.emplace();
    playerCountry->SetCountry(country_);
    ShowFlag();
}

void CountryView::ShowFlag() {
    const auto index = static_cast<std::size_t>(country_);
    if (flag) flag->sprite = index < flags.size() ? flags[index] : nullptr;
}

}  // namespace game::ui
