#pragma once
// The game's one typeface. By default DejaVu Sans from where the system keeps it (fixed at build
// time); the environment variable LEVEL_EATER_FONT or SetPath (a setting) names another file.
// Regular and bold are looked up side by side ("Name.ttf" and "Name-Bold.ttf"); without a bold
// file the regular face is emboldened. SetPath on the main thread only, and before any art is made:
// path() is read by the preparation workers too, which letter the art ahead of its first use.
#include <filesystem>

namespace platform {

class Font {
public:
    static constexpr const char* kPathVariable = "LEVEL_EATER_FONT";

    // The file in use: SetPath's, else the environment variable's, else the built-in default. Any
    // thread.
    static std::filesystem::path path();
    // Empty: back to the environment variable or the default. Text drawn later uses the new face.
    static void SetPath(std::filesystem::path file);
};

}  // namespace platform
