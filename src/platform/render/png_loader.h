#pragma once
// .png files under assets/ as sprites: the whole image at 100 pixels per unit with the pivot at its
// centre. Both backends register the loader with the resource store when they start; a file that
// cannot be decoded, or whose header claims more than 4096x4096 pixels, is a missing asset (logged).
// Register on the main thread; LoadImage touches nothing shared, so any thread may decode.
#include <filesystem>
#include <memory>

#include "platform/render/sprite.h"

namespace platform {

class PngLoader {
public:
    // Registers the ".png" file loader (again is harmless).
    static void Register();
    // The file's pixels as an RGBA image; none (and an error logged) when it cannot be decoded.
    static std::shared_ptr<Image> LoadImage(const std::filesystem::path& file);
};

}  // namespace platform
