// Draws the page's icon with the game's art (the window's icon, at the size pages ask for) and
// writes it as a PNG with its transparent corners: make_icon OUT.png. Built for node by the
// browser build (web/CMakeLists.txt) and run there.
#include <png.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

#include "content/art/window_icon.h"

namespace {
// The size the page's manifest and a phone's home screen ask for.
constexpr int kIconSize = 192;

bool WritePng(const platform::Image& image, const char* path) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, image.width(), image.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // The image's memory order is R, G, B, A per pixel, rows from the top.
        for (int y = 0; y < image.height(); ++y)
            png_write_row(png, reinterpret_cast<png_const_bytep>(image.data() + static_cast<std::size_t>(y) *
                                                                                    image.width()));
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && written;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon OUT.png\n");
        return 2;
    }
    std::shared_ptr<platform::Image> icon;
    try {
        icon = content::art::WindowIcon::Make(kIconSize);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_icon: cannot draw the icon: %s\n", e.what());
        return 1;
    }
    if (!WritePng(*icon, argv[1])) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
