#pragma once
// Open SDL_ttf faces of the game's font (see platform/font.h), one per pixel size and weight. A
// bounded number stay open for the life of the process; the least recently used closes first.
// Main thread only.
#include <SDL_ttf.h>

namespace platform::sdl {

class SdlFonts {
public:
    static constexpr int kMaxOpenFaces = 48;

    // The face at `pixelSize` (at least 1); none when the font file cannot be opened (logged once
    // per path).
    static TTF_Font* Get(int pixelSize, bool bold);
    // Closes every face (the font path changed, or shutdown).
    static void CloseAll();
};

}  // namespace platform::sdl
