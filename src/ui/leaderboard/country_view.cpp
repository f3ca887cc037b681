#include "ui/leaderboard/country_view.h"

#include "platform/core/assert.h"
#include "platform/ui/ui_image.h"
#include "ui/base/button_sound.h"

namespace game::ui {

void CountryView::OnCreate() {
    playerCountry.emplace();
    country_ = playerCountry->GetCountry();
    ShowFlag();
}

void CountryView::OnClickNewCountry(int value) {
    LE_ASSERT_MAIN_THREAD();
    PlayButtonSound();
    if (flags.empty()) return;
    const int last = static_cast<int>(flags.size()) - 1;
    int next = static_cast<int>(country_) + value;
    if (next < 0) next = last;
    if (next > last) next = 0;
    country_ = static_cast<save::Country>(next);
    if (!playerCountry) playerCountry.emplace();
    playerCountry->SetCountry(country_);
    ShowFlag();
}

void CountryView::ShowFlag() {
    LE_ASSERT_MAIN_THREAD();
    const auto index = static_cast<std::size_t>(country_);
    if (flag) flag->sprite = index < flags.size() ? flags[index] : nullptr;
}

}  // namespace game::ui
