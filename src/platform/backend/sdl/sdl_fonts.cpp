#include "platform/backend/sdl/sdl_fonts.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "platform/core/assert.h"
#include "platform/render/font.h"
#include "platform/core/log.h"

namespace platform::sdl {
namespace {
struct Face {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
};

struct FontState {
    std::filesystem::path overridePath;
    std::map<bool, Face> faces;      // by weight: bold or not
    std::set<std::string> unusable;  // font files that failed to open: not tried again
    bool ttfReady = false;

    // Faces stay open for the life of the process and close with it.
    ~FontState() {
        for (auto& [bold, face] : faces) TTF_CloseFont(face.font);
        if (ttfReady) TTF_Quit();
    }
};

FontState& S() {
    static FontState state;
    return state;
}

// Puts "-Bold" between stem and extension in the same folder: Game.ttf gives Game-Bold.ttf.
std::filesystem::path BoldSibling(const std::filesystem::path& regular) {
    std::filesystem::path bold = regular;
    bold.replace_filename(regular.stem().string() + "-Bold" + regular.extension().string());
    return bold;
}

// Prefers the bold file next to the regular one. If it is missing or does not open, the regular
// face is opened and SDL_ttf thickens it. Only a failure of the regular file marks the path as
// unusable.
TTF_Font* Open(int pixelSize, bool bold) {
    const std::filesystem::path regular = Font::path();
    if (S().unusable.contains(regular.string())) return nullptr;
    if (bold) {
        std::error_code ec;
        const auto boldFile = BoldSibling(regular);
        if (std::filesystem::is_regular_file(boldFile, ec))
            if (TTF_Font* font = TTF_OpenFont(boldFile.c_str(), pixelSize)) return font;
    }
    TTF_Font* font = TTF_OpenFont(regular.c_str(), pixelSize);
    if (!font) {
        S().unusable.insert(regular.string());
        LogError("cannot open the font {} ({}); text is not drawn", regular.string(), TTF_GetError());
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
}

}  // namespace
}  // namespace platform::sdl

namespace platform {

std::filesystem::path Font::path() {
    if (!sdl::S().overridePath.empty()) return sdl::S().overridePath;
    if (const char* env = std::getenv(kPathVariable); env && *env) return env;
    return LE_FONT_PATH;
}

void Font::SetPath(std::filesystem::path file) {
    LE_ASSERT_MAIN_THREAD();
    sdl::S().overridePath = std::move(file);
    sdl::S().unusable.clear();
    sdl::SdlFonts::CloseAll();
}

}  // namespace platform

namespace platform::sdl {

TTF_Font* SdlFonts::Get(int pixelSize, bool bold) {
    LE_ASSERT_MAIN_THREAD();
    auto& s = S();
    if (!s.ttfReady) {
        if (TTF_Init() != 0) {
            LogError("cannot start the font engine ({}); text is not drawn", TTF_GetError());
            return nullptr;
        }
        s.ttfReady = true;
    }
    pixelSize = std::max(pixelSize, 1);
    auto it = s.faces.find(bold);
    if (it == s.faces.end()) {
        TTF_Font* font = Open(pixelSize, bold);
        if (!font) return nullptr;
        it = s.faces.emplace(bold, Face{font, pixelSize}).first;
    }
    Face& face = it->second;
    if (face.pixelSize != pixelSize) {
        if (TTF_SetFontSize(face.font, pixelSize) != 0) {
            LogError("cannot set the font to {} pixels ({})", pixelSize, TTF_GetError());
            return nullptr;
        }
        face.pixelSize = pixelSize;
    }
    return face.font;
}

void SdlFonts::CloseAll() {
    LE_ASSERT_MAIN_THREAD();
    for (auto& [bold, face] : S().faces) TTF_CloseFont(face.font);
    S().faces.clear();
}

}  // namespace platform::sdl
