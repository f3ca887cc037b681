#pragma once
// Open SDL_ttf faces of the game's font (see platform/font.h), one per weight, set to the pixel
// size asked for last. A face costs a few hundred kilobytes with its shaping tables and glyphs,
// and the screens draw text at dozens of sizes, while a new size costs the face only its cached
// glyphs: lines are rasterised once and kept as textures, and an outline drops the glyphs anyway.
// Main thread only.
#include <SDL_ttf.h>

namespace platform::sdl {

class SdlFonts {
public:
    // The face at `pixelSize` (at least 1), until the next call; none when the font file cannot be
    // opened (logged once per path).
    static TTF_Font* Get(int pixelSize, bool bold);
    // Closes every face (the font path changed, or shutdown).
    static void CloseAll();
};

}  // namespace platform::sdl
