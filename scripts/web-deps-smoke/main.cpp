// Calls into every library of the browser target the way the game does, and prints one line per
// library and then "web-deps-smoke: OK" (or "web-deps-smoke: FAIL ..."). Built by setup-web-deps.
#include <SDL.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>
#include <sqlite3.h>
#include <zlib.h>

#include <CLI/CLI.hpp>
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr const char* kFont = "/font.ttf";
int failures = 0;

void Report(const char* what, bool ok, const std::string& detail) {
    std::printf("web-deps-smoke: %-9s %s %s\n", what, ok ? "ok" : "FAIL", detail.c_str());
    if (!ok) ++failures;
}

void CheckZlib() {
    const std::string text(1000, 'z');
    std::vector<Bytef> packed(compressBound(text.size()));
    uLongf packedSize = packed.size();
    std::vector<Bytef> back(text.size());
    uLongf backSize = back.size();
    const bool ok = compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(text.data()),
                             text.size()) == Z_OK &&
                    uncompress(back.data(), &backSize, packed.data(), packedSize) == Z_OK &&
                    std::string(back.begin(), back.end()) == text && packedSize < 100;
    Report("zlib", ok, fmt::format("{} {} -> {} bytes", zlibVersion(), text.size(), packedSize));
}

// The engine encodes share pictures with libpng through a write callback.
void CheckPng() {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<unsigned char> out;
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t size) {
            auto* sink = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(p));
            sink->insert(sink->end(), data, data + size);
        },
        nullptr);
    std::array<unsigned char, 4 * 4 * 3> pixels{};
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 5);
    png_set_IHDR(png, info, 4, 4, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < 4; ++y) png_write_row(png, pixels.data() + y * 12);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::array<unsigned char, 4 * 4 * 3> decoded{};
    bool ok = png_image_begin_read_from_memory(&image, out.data(), out.size()) != 0;
    image.format = PNG_FORMAT_RGB;
    ok = ok && png_image_finish_read(&image, nullptr, decoded.data(), 0, nullptr) != 0 && decoded == pixels;
    Report("libpng", ok, fmt::format("{} round trip of {} bytes", png_get_libpng_ver(nullptr), out.size()));
}

// Text rendered to a surface: FreeType reading the font through SDL_ttf.
void CheckSdl() {
    SDL_version version;
    SDL_GetVersion(&version);
    const bool init = SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0;
    Report("SDL2", init, fmt::format("{}.{}.{} {}", version.major, version.minor, version.patch,
                                     init ? "" : SDL_GetError()));
    if (TTF_Init() != 0) return Report("SDL2_ttf", false, TTF_GetError());
    TTF_Font* font = TTF_OpenFont(kFont, 32);
    if (!font) return Report("SDL2_ttf", false, TTF_GetError());
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Level 7", SDL_Color{255, 255, 255, 255});
    int lit = 0;
    if (text) {
        SDL_LockSurface(text);
        for (int y = 0; y < text->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(text->pixels) + y * text->pitch);
            for (int x = 0; x < text->w; ++x) lit += (row[x] & text->format->Amask) != 0;
        }
        SDL_UnlockSurface(text);
    }
    Report("SDL2_ttf", text && lit > 100,
           fmt::format("\"Level 7\" at 32 px: {}x{}, {} pixels lit", text ? text->w : 0, text ? text->h : 0, lit));
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    TTF_Quit();
}

// A filled arc and a glyph outline from an FT_Face, as the art made by code draws them.
void CheckCairo() {
    constexpr int kSize = 64;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* gradient = cairo_pattern_create_radial(32, 32, 2, 32, 32, 30);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 1, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0, 0, 1, 1);
    cairo_set_source(cr, gradient);
    cairo_arc(cr, 32, 32, 20, 0, 6.2832);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_surface_flush(surface);
    const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    const uint32_t centre = data[32 * stride + 32];
    const uint32_t corner = data[0];
    Report("cairo", (centre >> 24) == 0xff && corner == 0,
           fmt::format("{} arc centre {:08x}, corner {:08x}", cairo_version_string(), centre, corner));

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kFont, 0, &face) != 0)
        return Report("cairo-ft", false, "FreeType cannot open the font");
    cairo_font_face_t* fontFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, 40, 40);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(fontFace, &size, &identity, options);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    const bool shaped = cairo_scaled_font_text_to_glyphs(scaled, 8, 48, "Ag", -1, &glyphs, &count, nullptr, nullptr,
                                                         nullptr) == CAIRO_STATUS_SUCCESS;
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_scaled_font(cr, scaled);
    cairo_glyph_path(cr, glyphs, count);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    cairo_surface_flush(surface);
    int lit = 0;
    for (int i = 0; i < kSize * stride; ++i) lit += data[i] != 0;
    Report("cairo-ft", shaped && count == 2 && lit > 100, fmt::format("\"Ag\": {} glyphs, {} pixels lit", count, lit));
    cairo_glyph_free(glyphs);
    cairo_scaled_font_destroy(scaled);
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(fontFace);  // the face outlives the cairo face only until here
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// The rest of what the art does: curved strokes, groups, masks and scaled surface patterns go
// through other compositors and callbacks than a plain fill.
void CheckCairoCompositing() {
    constexpr int kSize = 64;
    std::vector<uint32_t> pixels(kSize * kSize, 0);
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, kSize, kSize, kSize * 4);
    cairo_t* cr = cairo_create(target);

    cairo_push_group_with_content(cr, CAIRO_CONTENT_COLOR_ALPHA);
    cairo_pattern_t* linear = cairo_pattern_create_linear(0, 0, kSize, 0);
    cairo_pattern_add_color_stop_rgba(linear, 0, 0, 1, 0, 1);
    cairo_pattern_add_color_stop_rgba(linear, 1, 0, 0, 1, 1);
    cairo_set_source(cr, linear);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 4, 32);
    cairo_curve_to(cr, 20, 0, 44, 64, 60, 32);
    cairo_stroke(cr);
    cairo_pattern_destroy(linear);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    const bool stroked = (pixels[32 * kSize + 4] >> 24) == 0xff && pixels[0] == 0;

    // A small picture scaled up into a clip, then masked by itself.
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* tileCr = cairo_create(tile);
    cairo_set_source_rgba(tileCr, 1, 1, 0, 1);
    cairo_paint(tileCr);
    cairo_destroy(tileCr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    cairo_matrix_t scale;
    cairo_matrix_init_scale(&scale, 0.25, 0.25);
    cairo_pattern_set_matrix(pattern, &scale);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 48, 16, 16);
    cairo_clip(cr);
    cairo_set_source(cr, pattern);
    cairo_paint_with_alpha(cr, 0.5);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_mask_surface(cr, tile, 48, 0);
    cairo_surface_flush(target);
    const uint32_t clipped = pixels[56 * kSize + 8];
    const uint32_t masked = pixels[2 * kSize + 50];
    const bool ok = stroked && (clipped >> 24) >= 0x7f && (clipped >> 24) <= 0x80 && pixels[56 * kSize + 24] == 0 &&
                    masked == 0xffffffff && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    Report("cairo-ops", ok,
           fmt::format("stroke {}, clipped half-alpha {:08x}, mask {:08x}", stroked ? "drawn" : "missing",
                       clipped, masked));
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(tile);
    cairo_destroy(cr);
    cairo_surface_destroy(target);
}

void CheckBox2d() {
    b2World world(b2Vec2(0, -10));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    body->CreateFixture(&circle, 1.0f);
    for (int i = 0; i < 50; ++i) world.Step(0.02f, 8, 3);
    const float y = body->GetPosition().y;
    Report("box2d", y < -4.0f && y > -6.0f, fmt::format("{}.{}.{} fell to y={:.2f} in 1 s", b2_version.major,
                                                         b2_version.minor, b2_version.revision, y));
}

// Parameterised statements, a thrown error caught across the library, and the journal a file gets.
void CheckSqlite() {
    try {
        SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE kv (k TEXT PRIMARY KEY, v INTEGER)");
        SQLite::Statement insert(db, "INSERT INTO kv VALUES (?, ?)");
        insert.bind(1, "best");
        insert.bind(2, 4200);
        insert.exec();
        const int v = db.execAndGet("SELECT v FROM kv WHERE k = 'best'").getInt();
        bool thrown = false;
        try {
            db.exec("SELECT nothing FROM nowhere");
        } catch (const SQLite::Exception&) {
            thrown = true;
        }
        SQLite::Database file("/tmp/smoke.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        const std::string journal = file.execAndGet("PRAGMA journal_mode = WAL").getString();
        Report("sqlite3", v == 4200 && thrown,
               fmt::format("{} (SQLiteCpp {}), error caught: {}, WAL on MEMFS gives journal_mode={}",
                           sqlite3_libversion(), SQLITECPP_VERSION, thrown, journal));
    } catch (const std::exception& e) {
        Report("sqlite3", false, e.what());
    }
}

void CheckHeaderLibraries(std::span<char*> args) {
    CLI::App app{"smoke"};
    int seed = 0;
    app.add_option("--seed", seed);
    std::vector<const char*> argv{"smoke", "--seed", "7"};
    bool parsed = true;
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError&) {
        parsed = false;
    }
    const auto json = nlohmann::ordered_json::parse(R"({"level": 3, "skin": "lv_3"})");
    spdlog::info("spdlog {}.{}.{} writes to the console", SPDLOG_VER_MAJOR, SPDLOG_VER_MINOR, SPDLOG_VER_PATCH);
    Report("headers", parsed && seed == 7 && json["level"] == 3 && json.begin().key() == "level",
           fmt::format("CLI11 seed={}, json {}, fmt {}, {} program arguments", seed, json.dump(), FMT_VERSION,
                       args.size()));
}

}  // namespace

int main(int argc, char** argv) {
    CheckZlib();
    CheckPng();
    CheckSdl();
    CheckCairo();
    CheckCairoCompositing();
    CheckBox2d();
    CheckSqlite();
    CheckHeaderLibraries(std::span<char*>(argv, static_cast<size_t>(argc)));
    if (failures == 0)
        std::puts("web-deps-smoke: OK");
    else
        std::printf("web-deps-smoke: FAIL (%d checks)\n", failures);
    SDL_Quit();
    return failures == 0 ? 0 : 1;
}
