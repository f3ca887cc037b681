/*
 * Opens the game's font through SDL_ttf and keeps the opened faces in one process-wide state. Get
 * looks a face up by pixel size and weight and, on a miss, opens it from the file Font::path()
 * names, closing the least recently used face when the cache is full. The cache keys do not hold
 * the path, so Font::SetPath closes every face.
 */
#include "platform/backend/sdl/sdl_fonts.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/font.h"
#include "platform/log.h"

namespace platform::sdl {
namespace {
struct Face {
    TTF_Font* font = nullptr;
    std::uint64_t lastUse = 0;
};

struct FontState {
    std::filesystem::path overridePath;
    std::map<std::pair<int, bool>, Face> faces;
    std::set<std::string> unusable;  // font files that failed to open: not tried again
    std::uint64_t useCounter = 0;
    bool ttfReady = false;

    // Faces stay open for the life of the process and close with it.
    ~FontState() {
        // Faces are closed before TTF_Quit, which shuts down the library they belong to.
        for (auto& [key, face] : faces) TTF_CloseFont(face.font);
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

// Needs at least one open face, since it dereferences the smallest entry.
void CloseLeastRecentlyUsed() {
    auto& faces = S().faces;
    auto oldest = std::min_element(faces.begin(), faces.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    TTF_CloseFont(oldest->second.font);
    faces.erase(oldest);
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
    sdl::S().overridePath = std::move(file);
    // A path that failed before gets a fresh try after any change.
    sdl::S().unusable.clear();
    sdl::SdlFonts::CloseAll();
}

}  // namespace platform

namespace platform::sdl {

TTF_Font* SdlFonts::Get(int pixelSize, bool bold) {
    auto& s = S();
    if (!s.ttfReady) {
        if (TTF_Init() != 0) {
            LogError("cannot start the font engine ({}); text is not drawn", TTF_GetError());
            return nullptr;
        }
        s.ttfReady = true;
    }
    pixelSize = std::max(pixelSize, 1);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = s.faces.find(key); it != s.faces.end()) {
        it->second.lastUse = ++s.useCounter;
        return it->second.font;
    }
    TTF_Font* font = Open(pixelSize, bold);
    if (!font) return nullptr;
    // Room is made only after the new face has opened, so a failed open costs no cached face. A
    // face returned earlier may be closed here, so callers fetch it again for each use.
    if (static_cast<int>(s.faces.size()) >= kMaxOpenFaces) CloseLeastRecentlyUsed();
    s.faces[key] = {font, ++s.useCounter};
    return font;
}

void SdlFonts::CloseAll() {
    for (auto& [key, face] : S().faces) TTF_CloseFont(face.font);
    S().faces.clear();
}

}  // namespace platform::sdl
