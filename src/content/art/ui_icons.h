#pragma once
// The interface's small pictures: coin, experience, advertisement, wave and boss warnings, hearts,
// combo flame, trophy, and the white symbols that sit on round buttons (settings, play, pause,
// close, share, home, sound, music, vibration, arrows). Each is designed on a 128-unit square.
#include <memory>

#include "content/art/art_canvas.h"

namespace content::art {

enum class UiIcon {
    Coin,
    Exp,
    Ad,
    Wave,
    Boss,
    Heart,
    LifeBackup,
    Combo,
    Trophy,
    Settings,
    Play,
    Pause,
    Close,
    Share,
    Home,
    SoundOn,
    SoundOff,
    MusicOn,
    MusicOff,
    VibrateOn,
    VibrateOff,
    ArrowLeft,
    ArrowRight,
};

class UiIcons {
public:
    UiIcons() = delete;

    static constexpr int kIconSize = 128;

    // The icon centred on `centre`, fitting a square of `size`.
    static void Draw(ArtCanvas& canvas, UiIcon icon, Vector2 centre, float size);
    // A kIconSize square image of it.
    static std::shared_ptr<platform::Image> Make(UiIcon icon);
};

}  // namespace content::art
