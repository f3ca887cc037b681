#include "content/art/lettering.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/render/font.h"
#include "platform/core/log.h"

namespace content::art {
namespace {

// Outlines are read at this size (pixels per em) and scaled down: large enough that the outline's
// fixed-point coordinates lose nothing at any size the art uses.
constexpr double kReferenceSize = 1024;

// The game's typeface, read once from the file the interface uses, unhinted so that letters keep
// their true shapes at every size and come out the same on every machine.
class Typeface {
public:
    // Art is made on the preparation workers too: one of them loads the face, the others wait.
    static Typeface& Current() {
        static Typeface typeface;
        static std::mutex loading;
        const std::string path = platform::Font::path().string();
        const std::lock_guard lock(loading);
        if (path != typeface.path_) typeface.Load(path);
        return typeface;
    }

    ~Typeface() { Unload(); }

    bool usable() const { return font_ != nullptr; }
    // Reference units: the capitals' height and the width of a plain upright stroke.
    double capHeight() const { return capHeight_; }
    double stemWidth() const { return stemWidth_; }

    std::vector<cairo_glyph_t> Glyphs(std::string_view text) const {
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        if (cairo_scaled_font_text_to_glyphs(font_, 0, 0, text.data(), static_cast<int>(text.size()), &glyphs,
                                             &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
            return {};
        std::vector<cairo_glyph_t> result(glyphs, glyphs + count);
        cairo_glyph_free(glyphs);
        return result;
    }

    cairo_text_extents_t Extents(const cairo_glyph_t& glyph) const {
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(font_, &glyph, 1, &extents);
        return extents;
    }

    // The glyphs' outlines, each point through `place` from reference units.
    template <class Place>
    std::vector<OutlineStep> Outline(const std::vector<cairo_glyph_t>& glyphs, Place&& place) const {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* cr = cairo_create(surface);
        cairo_set_scaled_font(cr, font_);
        cairo_glyph_path(cr, glyphs.data(), static_cast<int>(glyphs.size()));
        cairo_path_t* path = cairo_copy_path(cr);
        std::vector<OutlineStep> steps;
        for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
            const cairo_path_data_t* d = &path->data[i];
            auto at = [&](int k) {
                return place(Vector2{static_cast<float>(d[k].point.x), static_cast<float>(d[k].point.y)});
            };
            switch (d->header.type) {
                case CAIRO_PATH_MOVE_TO:
                    steps.push_back({OutlineStep::Kind::Move, {at(1)}});
                    break;
                case CAIRO_PATH_LINE_TO:
                    steps.push_back({OutlineStep::Kind::Line, {at(1)}});
                    break;
                case CAIRO_PATH_CURVE_TO:
                    steps.push_back({OutlineStep::Kind::Curve, {at(1), at(2), at(3)}});
                    break;
                case CAIRO_PATH_CLOSE_PATH:
                    break;  // every contour of an outline is closed
            }
        }
        cairo_path_destroy(path);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        return steps;
    }

private:
    Typeface() = default;

    void Load(const std::string& path) {
        Unload();
        path_ = path;
        if (!library_ && FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            LogFailure("cannot start FreeType");
            return;
        }
        FT_Face face = nullptr;
        if (FT_New_Face(library_, path.c_str(), 0, &face) != 0) return LogFailure("cannot read the file");
        cairo_font_face_t* fontFace = cairo_ft_font_face_create_for_ft_face(face, 0);
        // The face goes when the last font made from it does.
        static const cairo_user_data_key_t kFaceKey{};
        if (cairo_font_face_set_user_data(fontFace, &kFaceKey, face, [](void* f) {
                FT_Done_Face(static_cast<FT_Face>(f));
            }) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(fontFace);
            FT_Done_Face(face);
            return LogFailure("cannot hand it to cairo");
        }
        cairo_matrix_t size, identity;
        cairo_matrix_init_scale(&size, kReferenceSize, kReferenceSize);
        cairo_matrix_init_identity(&identity);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        font_ = cairo_scaled_font_create(fontFace, &size, &identity, options);
        cairo_font_options_destroy(options);
        cairo_font_face_destroy(fontFace);
        if (cairo_scaled_font_status(font_) != CAIRO_STATUS_SUCCESS) {
            Unload();
            return LogFailure("cannot make a font of it");
        }
        // Measured on the letters themselves; without them, DejaVu Sans's proportions.
        capHeight_ = kReferenceSize * 0.73;
        stemWidth_ = kReferenceSize * 0.1;
        for (const cairo_glyph_t& glyph : Glyphs("H")) capHeight_ = std::max(1.0, -Extents(glyph).y_bearing);
        for (const cairo_glyph_t& glyph : Glyphs("I")) stemWidth_ = Extents(glyph).width;
    }

    void Unload() {
        if (font_) cairo_scaled_font_destroy(font_);
        font_ = nullptr;
    }

    void LogFailure(const char* why) {
        platform::LogError("art lettering: {} for the font {}; the art's words are not drawn", why, path_);
    }

    std::string path_;
    FT_Library library_ = nullptr;
    cairo_scaled_font_t* font_ = nullptr;
    double capHeight_ = 1, stemWidth_ = 0;
};

// Where the glyphs of a text go (reference units, baseline at y = 0) and how far their thickened
// ink reaches.
struct Layout {
    std::vector<cairo_glyph_t> glyphs;
    double thickening = 0;  // added to every stroke's width
    double inkLeft = 0, inkRight = 0;
    bool hasInk = false;
    double width() const { return inkRight - inkLeft; }
};

Layout LayOut(const Typeface& typeface, std::string_view text, const LetterLook& look) {
    Layout layout;
    layout.glyphs = typeface.Glyphs(text);
    layout.thickening = std::max(0.0, look.strokeWidth * typeface.capHeight() - typeface.stemWidth());
    // Letters sit `spacing` apart ink to ink, as bubbly letters drawn by hand do; a blank keeps its
    // own width.
    const double spacing = look.spacing * typeface.capHeight();
    double pen = 0;  // where the next letter's ink starts
    for (cairo_glyph_t& glyph : layout.glyphs) {
        const cairo_text_extents_t extents = typeface.Extents(glyph);
        glyph.y = 0;
        if (extents.width <= 0) {
            glyph.x = pen;
            pen += extents.x_advance;
            continue;
        }
        glyph.x = pen - extents.x_bearing + layout.thickening / 2;
        if (!layout.hasInk) layout.inkLeft = pen;
        layout.hasInk = true;
        layout.inkRight = pen + extents.width + layout.thickening;
        pen = layout.inkRight + spacing;
    }
    if (!layout.hasInk) layout.inkRight = pen;  // blanks only: their room
    return layout;
}

}  // namespace

float Lettering::Width(std::string_view text, float height, const LetterLook& look) {
    const Typeface& typeface = Typeface::Current();
    if (text.empty() || !typeface.usable()) return 0;
    return static_cast<float>(LayOut(typeface, text, look).width() * height / typeface.capHeight());
}

void Lettering::Draw(ArtCanvas& canvas, std::string_view text, Vector2 centre, float height,
                     const LetterLook& look) {
    const Typeface& typeface = Typeface::Current();
    if (text.empty() || !typeface.usable()) return;
    const Layout layout = LayOut(typeface, text, look);
    if (!layout.hasInk) return;
    const double scale = height / typeface.capHeight();
    const double middle = (layout.inkLeft + layout.inkRight) / 2;
    const Shape word = Shape::Outline(typeface.Outline(layout.glyphs, [&](Vector2 p) {
        return Vector2{static_cast<float>(centre.x + (p.x - middle) * scale),
                       static_cast<float>(centre.y + height / 2 + p.y * scale)};
    }));
    const float thickening = static_cast<float>(layout.thickening * scale) / 2;
    // One outline around the whole word first, so that touching letters merge.
    if (look.outlineWidth > 0 && look.outline.a > 0)
        canvas.FillOffset(word, thickening + look.outlineWidth * height, 0, look.outline);
    canvas.FillOffset(word, thickening, 0,
                      Paint::Linear({centre.x, centre.y - height / 2}, look.fill,
                                    {centre.x, centre.y + height / 2}, look.fillBottom));
}

}  // namespace content::art
