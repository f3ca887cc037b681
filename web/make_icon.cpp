// Draws the page's icons with the game's art (the window's icon, at the sizes the manifest names,
// and a maskable one) and writes them as PNGs into a folder: make_icon FOLDER. Built for node by
// the browser build (web/CMakeLists.txt) and run there.
#include <png.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/art/window_icon.h"

namespace {
struct Icon {
    const char* file;  // as manifest.webmanifest and index.html name it
    std::function<std::shared_ptr<platform::Image>()> draw;
};

// The sizes a phone's home screen and the install prompt ask for; the maskable one fills a
// launcher's circle or rounded square.
const std::vector<Icon>& Icons() {
    using content::art::WindowIcon;
    static const std::vector<Icon> icons{
        {"icon-192.png", [] { return WindowIcon::Make(192); }},
        {"icon-512.png", [] { return WindowIcon::Make(512); }},
        {"icon-maskable-512.png", [] { return WindowIcon::MakeMaskable(512); }},
    };
    return icons;
}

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
        std::fprintf(stderr, "usage: make_icon FOLDER\n");
        return 2;
    }
    for (const Icon& icon : Icons()) {
        const std::string path = std::string(argv[1]) + "/" + icon.file;
        std::shared_ptr<platform::Image> image;
        try {
            image = icon.draw();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "make_icon: cannot draw %s: %s\n", icon.file, e.what());
            return 1;
        }
        if (!WritePng(*image, path.c_str())) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
