#include "platform/backend/sdl/sdl_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/backend/sdl/clipped_polygon.h"
#include "platform/backend/sdl/sdl_fonts.h"
#include "platform/core/assert.h"
#include "platform/core/log.h"

namespace platform::sdl {
namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// Below this an alpha rounds to byte 0 (255 / 512 is just under 0.5), so skipping the draw changes
// nothing on screen.
constexpr float kInvisibleAlpha = 1.0f / 512.0f;
constexpr std::size_t kBytesPerPixel = 4;

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Erases the entries of `cache` least recently used first while `full()` holds, sparing the entry
// used last (a caller holds it). `order` is scratch storage, kept between calls.
template <class Cache, class Full, class Drop>
void EvictLeastRecent(Cache& cache, std::uint64_t lastUse, std::vector<typename Cache::iterator>& order,
                      Full full, Drop drop) {
    // Each use takes a new counter value, so comparing with `lastUse` spares at most one entry. If
    // that entry alone exceeds the budget, the loop ends with `full()` still true.
    order.clear();
    for (auto it = cache.begin(); it != cache.end(); ++it)
        if (it->second.lastUse != lastUse) order.push_back(it);
    std::sort(order.begin(), order.end(),
              [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    for (auto it : order) {
        if (!full()) break;
        drop(it->second);
        // Erasing from an unordered_map leaves the other iterators valid, so the sorted list can
        // still be walked.
        cache.erase(it);
    }
}

std::size_t TextureBytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerPixel;
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Faces exist only in whole pixel sizes: 20.4 is rasterised at 20 and the copy is scaled by 1.02.
// The minimum of 1 also keeps later divisions by this size away from zero.
int RasterSize(float pixelSize) {
    return std::max(1, static_cast<int>(std::lround(pixelSize)));
}

// The faces are shared by every line: an outline is set on one only while it measures or draws.
class FontOutline {
public:
    // An outline of 0 leaves the face alone, as the destructor has already put it back to 0 after
    // any earlier use.
    FontOutline(TTF_Font* font, int outline) : font_(font), outline_(outline) {
        if (outline_ > 0) TTF_SetFontOutline(font_, outline_);
    }
    ~FontOutline() {
        if (outline_ > 0) TTF_SetFontOutline(font_, 0);
    }
    FontOutline(const FontOutline&) = delete;
    FontOutline& operator=(const FontOutline&) = delete;

private:
    TTF_Font* font_;
    int outline_;
};
}  // namespace

std::size_t SdlPainter::LineHash::operator()(const LineKeyView& k) const {
    const std::size_t h = std::hash<std::string_view>{}(k.text);
    return h ^ (static_cast<std::size_t>(k.rasterSize) * 0x9E3779B97F4A7C15ull) ^
           (k.bold ? 0x5bd1e995u : 0u) ^ (static_cast<std::size_t>(k.outline) << 24);
}

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    viewport_ = {0, 0, width, height};
    SDL_RendererInfo info{};
    softwareRenderer_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlPainter::~SdlPainter() {
    DropCaches();
}

void SdlPainter::DropCaches() {
    for (auto& [id, cached] : textures_) SDL_DestroyTexture(cached.texture);
    for (auto& [key, line] : lines_)
        if (line.texture) SDL_DestroyTexture(line.texture);
    textures_.clear();
    lines_.clear();
    uploadBuffer_.clear();
    uploadBuffer_.shrink_to_fit();
    imageTextureBytes_ = 0;
    lineTextureBytes_ = 0;
}

void SdlPainter::LimitTextures(std::size_t bytes) {
    LE_ASSERT(!releaseUploadedPixels_, "a painter that releases images' pixels keeps every texture");
    imageTextureBudget_ = bytes;
    lineTextureBudget_ = std::min(bytes, kLineTextureBudget);
    if (imageTextureBytes_ > imageTextureBudget_) EvictImageTextures();
    if (lineTextureBytes_ > lineTextureBudget_) EvictLines();
}

void SdlPainter::ReleaseUploadedPixels() {
    LE_ASSERT(imageTextureBudget_ == std::numeric_limits<std::size_t>::max(),
              "a painter with a texture budget needs the images' pixels to upload them again");
    releaseUploadedPixels_ = true;
}

void SdlPainter::SetViewport(const SDL_Rect& viewport) {
    viewport_ = viewport;
    SDL_RenderSetViewport(renderer_, &viewport_);
}

Vector2 SdlPainter::screenSize() const {
    return {static_cast<float>(viewport_.w), static_cast<float>(viewport_.h)};
}

// SDL wants the top edge measured from the top: in a viewport 960 high, a rectangle at y 100 with
// height 50 starts at 960 - 100 - 50 = 810.
SDL_FRect SdlPainter::ToTarget(Rect rect) const {
    return {rect.x, static_cast<float>(viewport_.h) - rect.y - rect.height, rect.width, rect.height};
}

void SdlPainter::Clear(Color color) {
    // Drawing begins: textures of images that are gone can go too.
    SweepTextures();
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // A filled rectangle stays inside the viewport, whereas SDL_RenderClear would paint the whole
    // target, letterbox bars included. With blending off the colour replaces what was there, alpha
    // too.
    const SDL_Rect whole{0, 0, viewport_.w, viewport_.h};
    SDL_RenderFillRect(renderer_, &whole);
}

void SdlPainter::FillRect(Rect rect, Color color, float rotation, Vector2 pivot) {
    if (color.a < kInvisibleAlpha) return;
    const SDL_Color c = ToSdl(color);
    // Set before the branch because untextured triangles blend by the renderer's draw mode too.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (rotation == 0) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_FRect target = ToTarget(rect);
        SDL_RenderFillRectF(renderer_, &target);
        return;
    }
    DrawTurned(nullptr, Turned(rect, rotation, pivot), c, {0, 0, 1, 1});
}

// The pivot is a fraction of the rectangle, 0.5 and 0.5 being its middle. The turn is done with y
// up and only the result is flipped, so positive degrees go counterclockwise on screen. For a 100
// by 40 rectangle at the origin turned 90 degrees about its middle, the lower left corner moves to
// (70, -30), which is 30 pixels below the viewport's bottom edge.
std::array<Vector2, 4> SdlPainter::Turned(Rect rect, float rotation, Vector2 pivot) const {
    const Vector2 centre{rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height};
    const float radians = rotation * kDegreesToRadians;
    const float cosA = std::cos(radians), sinA = std::sin(radians);
    std::array<Vector2, 4> corners{Vector2{rect.x, rect.y}, Vector2{rect.x + rect.width, rect.y},
                                   Vector2{rect.x + rect.width, rect.y + rect.height},
                                   Vector2{rect.x, rect.y + rect.height}};
    for (Vector2& corner : corners) {
        const Vector2 d = corner - centre;
        corner = {centre.x + d.x * cosA - d.y * sinA,
                  static_cast<float>(viewport_.h) - (centre.y + d.x * sinA + d.y * cosA)};
    }
    return corners;
}

void SdlPainter::DrawTurned(SDL_Texture* texture, const std::array<Vector2, 4>& corners, SDL_Color color,
                            SDL_FRect uv) {
    // The corners go round from the lower left, so the texture's bottom row meets the first two.
    const std::array<SDL_FPoint, 4> uvCorners{SDL_FPoint{uv.x, uv.y + uv.h},
                                              SDL_FPoint{uv.x + uv.w, uv.y + uv.h},
                                              SDL_FPoint{uv.x + uv.w, uv.y}, SDL_FPoint{uv.x, uv.y}};
    SDL_FRect bounds{0, 0, static_cast<float>(viewport_.w), static_cast<float>(viewport_.h)};
    if (clip_) {
        SDL_FRect clip{static_cast<float>(clip_->x), static_cast<float>(clip_->y),
                       static_cast<float>(clip_->w), static_cast<float>(clip_->h)};
        if (!SDL_IntersectFRect(&bounds, &clip, &bounds)) return;
    }
    // The corners make a parallelogram, and so do the texture's: a point a fraction (u, v) along
    // its sides is the same fraction along the texture's.
    const auto at = [&](float u, float v) -> SDL_Vertex {
        const Vector2 p = corners[0] + (corners[1] - corners[0]) * u + (corners[3] - corners[0]) * v;
        const SDL_FPoint t{
            uvCorners[0].x + (uvCorners[1].x - uvCorners[0].x) * u + (uvCorners[3].x - uvCorners[0].x) * v,
            uvCorners[0].y + (uvCorners[1].y - uvCorners[0].y) * u + (uvCorners[3].y - uvCorners[0].y) * v};
        return {{p.x, p.y}, color, t};
    };
    const int pieces = PiecesPerSide(texture, corners);
    const float step = 1.0f / static_cast<float>(pieces);
    for (int row = 0; row < pieces; ++row) {
        for (int column = 0; column < pieces; ++column) {
            const float u0 = column * step, u1 = column + 1 == pieces ? 1 : (column + 1) * step;
            const float v0 = row * step, v1 = row + 1 == pieces ? 1 : (row + 1) * step;
            const ClippedPolygon inside({at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)}, bounds);
            if (inside.indexCount() == 0) continue;
            SDL_RenderGeometry(renderer_, texture, inside.vertices(), inside.vertexCount(), inside.indices(),
                               inside.indexCount());
        }
    }
}

int SdlPainter::PiecesPerSide(SDL_Texture* texture, const std::array<Vector2, 4>& corners) const {
    if (texture == nullptr || !softwareRenderer_) return 1;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    const Vector2 a = corners[1] - corners[0], b = corners[3] - corners[0];
    const double targetArea =
        std::abs(static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x) * scaleX * scaleY;
    const double pieces =
        std::ceil(std::sqrt(targetArea * std::max(width, height) / kLargestAreaTimesTextureSide));
    if (!(pieces > 1)) return 1;
    return static_cast<int>(std::min(pieces, static_cast<double>(kMostPiecesPerSide)));
}

SDL_Texture* SdlPainter::TextureFor(const std::shared_ptr<Image>& image) {
    if (!image) return nullptr;
    auto [it, added] = textures_.try_emplace(image->id());
    CachedTexture& cached = it->second;
    cached.lastUse = ++textureUseCounter_;
    const bool sameSize =
        cached.texture && cached.width == image->width() && cached.height == image->height();
    if (!added && sameSize && cached.version == image->version()) return cached.texture;
    if (!image->hasPixels()) {
        // Released by the painter that drew it first: there is nothing to upload.
        if (!toldOfReleasedImage_) LogError("an image whose pixels were released is drawn by another painter");
        toldOfReleasedImage_ = true;
        if (cached.texture) DestroyTexture(cached);
        textures_.erase(it);
        return nullptr;
    }
    if (!sameSize) {
        if (cached.texture) DestroyTexture(cached);
        cached.texture = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC,
                                           image->width(), image->height());
        if (!cached.texture) {
            LogError("cannot make a texture of {}×{} ({})", image->width(), image->height(), SDL_GetError());
            textures_.erase(it);
            return nullptr;
        }
        ++texturesCreated_;
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
        cached.width = image->width();
        cached.height = image->height();
        imageTextureBytes_ += TextureBytes(cached.width, cached.height);
        if (imageTextureBytes_ > imageTextureBudget_) EvictImageTextures();
    }
    // Converted and uploaded a band of rows at a time: a converted copy of a whole screen-sized
    // image would cost as much memory again as its texture, for the moment of the upload.
    const int pitch = image->width() * static_cast<int>(sizeof(std::uint32_t));
    const int bandRows = std::clamp(static_cast<int>(kUploadBandBytes) / pitch, 1, image->height());
    uploadBuffer_.resize(static_cast<std::size_t>(image->width()) * bandRows);
    for (int top = 0; top < image->height(); top += bandRows) {
        const int rows = std::min(bandRows, image->height() - top);
        SDL_ConvertPixels(image->width(), rows, SDL_PIXELFORMAT_RGBA32, &image->At(0, top), pitch,
                          kTextureFormat, uploadBuffer_.data(), pitch);
        const SDL_Rect band{0, top, image->width(), rows};
        SDL_UpdateTexture(cached.texture, &band, uploadBuffer_.data(), pitch);
    }
    ++textureUploads_;
    cached.version = image->version();
    cached.image = image;
    if (releaseUploadedPixels_) {
        image->ReleasePixels();
        releasedPixelBytes_ += TextureBytes(image->width(), image->height());
    }
    return cached.texture;
}

// Leaves the map entry in place; the caller erases or refills it.
void SdlPainter::DestroyTexture(const CachedTexture& cached) {
    SDL_DestroyTexture(cached.texture);
    imageTextureBytes_ -= TextureBytes(cached.width, cached.height);
}

// Stopping at three quarters leaves room for further images before the next sort: a budget of 8 MB
// is brought down to 6 MB.
void SdlPainter::EvictImageTextures() {
    EvictLeastRecent(
        textures_, textureUseCounter_, textureEvictionOrder_,
        [this] { return imageTextureBytes_ > imageTextureBudget_ / 4 * 3; },
        [this](const CachedTexture& cached) { DestroyTexture(cached); });
}

// The cache holds images weakly, so it never keeps one alive. An expired reference means that
// nobody can draw that image again.
void SdlPainter::SweepTextures() {
    std::erase_if(textures_, [this](auto& entry) {
        if (!entry.second.image.expired()) return false;
        DestroyTexture(entry.second);
        return true;
    });
}

void SdlPainter::CopyTexture(SDL_Texture* texture, const SDL_Rect* source, Rect rect, Color tint,
                             float rotation, Vector2 pivot, bool flipX) {
    // A negative size mirrors along that axis.
    SDL_RendererFlip flip = flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // The mirrored rectangle covers the same area with a positive size, and the pivot is mirrored
    // so that it stays on the same point: x 100, width -40 and pivot 0.25 become x 60, width 40
    // and pivot 0.75, both meaning 90. Since the flip is toggled, a negative width together with
    // flipX cancels out.
    if (rect.width < 0) {
        rect.x += rect.width;
        rect.width = -rect.width;
        pivot.x = 1 - pivot.x;
        flip = static_cast<SDL_RendererFlip>(flip ^ SDL_FLIP_HORIZONTAL);
    }
    if (rect.height < 0) {
        rect.y += rect.height;
        rect.height = -rect.height;
        pivot.y = 1 - pivot.y;
        flip = static_cast<SDL_RendererFlip>(flip ^ SDL_FLIP_VERTICAL);
    }
    const SDL_Color c = ToSdl(tint);
    if (rotation != 0) {
        // As triangles: SDL's software renderer turns a copy through temporary surfaces of up to
        // twice the picture's size, which a turning effect behind a popup would allocate at every
        // screenshot.
        SDL_SetTextureColorMod(texture, 255, 255, 255);  // the vertices carry the tint
        SDL_SetTextureAlphaMod(texture, 255);
        int width = 1, height = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        const SDL_Rect whole{0, 0, width, height};
        const SDL_Rect& part = source ? *source : whole;
        SDL_FRect uv{static_cast<float>(part.x) / width, static_cast<float>(part.y) / height,
                     static_cast<float>(part.w) / width, static_cast<float>(part.h) / height};
        // Starting at the far edge with a negative size reads the texture backwards: a part from
        // 0.25 to 0.75 becomes x 0.75 and width -0.5.
        if (flip & SDL_FLIP_HORIZONTAL) {
            uv.x += uv.w;
            uv.w = -uv.w;
        }
        if (flip & SDL_FLIP_VERTICAL) {
            uv.y += uv.h;
            uv.h = -uv.h;
        }
        DrawTurned(texture, Turned(rect, rotation, pivot), c, uv);
        return;
    }
    // The modulation stays on the texture, which other draws share, so each copy sets its own
    // tint.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_FRect target = ToTarget(rect);
    SDL_RenderCopyExF(renderer_, texture, source, &target, 0, nullptr, flip);
}

void SdlPainter::DrawSprite(const Sprite& sprite, Rect rect, Color tint, float rotation, Vector2 pivot,
                            bool flipX) {
    if (tint.a < kInvisibleAlpha) return;
    SDL_Texture* texture = TextureFor(sprite.image());
    if (!texture) return;
    const Rect p = sprite.pixelRect();
    const SDL_Rect source{static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.width),
                          static_cast<int>(p.height)};
    CopyTexture(texture, &source, rect, tint, rotation, pivot, flipX);
}

void SdlPainter::DrawSpritePart(const Sprite& sprite, Rect rect, Color tint, float fromX, float toX) {
    fromX = Clamp01(fromX);
    toX = Clamp01(toX);
    if (toX <= fromX || tint.a < kInvisibleAlpha) return;
    SDL_Texture* texture = TextureFor(sprite.image());
    if (!texture) return;
    const Rect p = sprite.pixelRect();
    // Both edges are rounded by the same formula, so two parts that meet at one fraction share a
    // source column without gap or overlap. With p.x 10 and width 64, the part from 0.25 to 0.5
    // takes columns 26 to 42. A part that rounds to no column is not drawn.
    const int left = static_cast<int>(std::lround(p.x + p.width * fromX));
    const int right = static_cast<int>(std::lround(p.x + p.width * toX));
    if (right <= left) return;
    const SDL_Rect source{left, static_cast<int>(p.y), right - left, static_cast<int>(p.height)};
    const Rect part{rect.x + rect.width * fromX, rect.y, rect.width * (toX - fromX), rect.height};
    CopyTexture(texture, &source, part, tint, 0, {0.5f, 0.5f}, false);
}

// Finds or measures a line and marks it as the one used last. The pointer survives later
// insertions, as unordered_map does not move its elements, but not the eviction of its own entry.
// A failed measurement is not cached.
SdlPainter::CachedLine* SdlPainter::LineFor(std::string_view utf8, int rasterSize, bool bold, int outline) {
    const LineKeyView key{utf8, rasterSize, bold, outline};
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUse = ++lineUseCounter_;
        return &it->second;
    }
    TTF_Font* font = SdlFonts::Get(rasterSize, bold);
    if (!font) return nullptr;
    CachedLine line;
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string text(utf8);
    {
        const FontOutline outlined(font, outline);
        if (TTF_SizeUTF8(font, text.c_str(), &line.width, &line.height) != 0) return nullptr;
    }
    // At 1024 lines the cache shrinks to 768 or fewer before the new one goes in, so evictions for
    // the count are at least 256 new lines apart.
    if (lines_.size() >= kMaxCachedLines) EvictLines();
    line.lastUse = ++lineUseCounter_;
    return &lines_.emplace(LineKey{text, rasterSize, bold, outline}, line).first->second;
}

SDL_Texture* SdlPainter::TextureOf(CachedLine& line, std::string_view utf8, int rasterSize, bool bold,
                                   int outline) {
    if (line.texture) return line.texture;
    TTF_Font* font = SdlFonts::Get(rasterSize, bold);
    if (!font) return nullptr;
    const std::string text(utf8);
    SDL_Surface* surface = nullptr;
    {
        const FontOutline outlined(font, outline);
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (!surface) return nullptr;
    line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const std::size_t bytes = TextureBytes(surface->w, surface->h);
    SDL_FreeSurface(surface);
    if (!line.texture) return nullptr;
    line.textureBytes = bytes;
    ++texturesCreated_;
    ++textureUploads_;
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
    lineTextureBytes_ += line.textureBytes;
    if (lineTextureBytes_ > lineTextureBudget_) EvictLines();  // never this line, the one used last
    return line.texture;
}

// The alignment uses the width of the letters, not of the outlined line, so that both land on the
// same spot. For letters 100 wide with an outline of 3, centred on x 200 at scale 1.02, left is
// 200 - 3.06 - 51 = 145.94; the outlined width of 108.12 is then centred on 200 again.
// `position.y` is the middle of the line's height.
void SdlPainter::CopyLine(const CachedLine& line, const CachedLine& letters, int outline, Vector2 position,
                          const TextStyle& style, Color color) {
    const float scale = style.pixelSize / static_cast<float>(RasterSize(style.pixelSize));
    const float lettersWidth = static_cast<float>(letters.width) * scale;
    float left = position.x - static_cast<float>(outline) * scale;
    if (style.align == TextAlign::Center) left -= lettersWidth / 2;
    if (style.align == TextAlign::Right) left -= lettersWidth;
    const float width = static_cast<float>(line.width) * scale,
                height = static_cast<float>(line.height) * scale;
    CopyTexture(line.texture, nullptr, {left, position.y - height / 2, width, height}, color, 0, {0.5f, 0.5f},
                false);
}

void SdlPainter::EvictLines() {
    EvictLeastRecent(
        lines_, lineUseCounter_, lineEvictionOrder_,
        [this] {
            return lines_.size() > kMaxCachedLines / 4 * 3 || lineTextureBytes_ > lineTextureBudget_ / 4 * 3;
        },
        [this](CachedLine& line) {
            if (line.texture) SDL_DestroyTexture(line.texture);
            lineTextureBytes_ -= line.textureBytes;
        });
}

// Makes no texture, but leaves the measured line in the cache for a DrawText of the same text,
// size and weight. The result is zero when no font can be opened.
Vector2 SdlPainter::MeasureText(std::string_view utf8, float pixelSize, bool bold) {
    const int raster = RasterSize(pixelSize);
    const CachedLine* line = LineFor(utf8, raster, bold);
    if (!line) return {};
    const float scale = pixelSize / static_cast<float>(raster);
    return {static_cast<float>(line->width) * scale, static_cast<float>(line->height) * scale};
}

void SdlPainter::DrawText(std::string_view utf8, Vector2 position, const TextStyle& style) {
    if (utf8.empty() || style.color.a < kInvisibleAlpha || style.pixelSize <= 0) return;
    const int raster = RasterSize(style.pixelSize);
    CachedLine* line = LineFor(utf8, raster, style.bold);
    if (!line || line->width <= 0 || !TextureOf(*line, utf8, raster, style.bold, 0)) return;
    CopyLine(*line, *line, 0, position, style, style.color);
}

void SdlPainter::DrawTextOutline(std::string_view utf8, Vector2 position, const TextStyle& style) {
    if (utf8.empty() || style.outlineColor.a < kInvisibleAlpha || style.pixelSize <= 0) return;
    const int raster = RasterSize(style.pixelSize);
    // The outline is drawn at the raster size too, so it scales with the letters.
    const int outline =
        static_cast<int>(std::lround(style.outlineWidth * static_cast<float>(raster) / style.pixelSize));
    // An outline that rounds to less than one raster pixel is left out.
    if (outline <= 0) return;
    // The letters' own line places the outline by the alignment, as DrawText places them.
    const CachedLine* letters = LineFor(utf8, raster, style.bold);
    if (!letters || letters->width <= 0) return;
    const CachedLine lettersBox = *letters;  // the next lookup may evict it
    // This lookup makes the outline the line used last, so an eviction in TextureOf spares the
    // outline but may drop the letters.
    CachedLine* line = LineFor(utf8, raster, style.bold, outline);
    if (!line || !TextureOf(*line, utf8, raster, style.bold, outline)) return;
    CopyLine(*line, lettersBox, outline, position, style, style.outlineColor);
}

// The given rectangle has its origin at the lower left, like those of the draw calls. `clip_`
// keeps a copy of what SDL is told, because DrawTurned cuts its triangles to it.
void SdlPainter::SetClip(std::optional<Rect> clip) {
    clip_.reset();
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_FRect target = ToTarget(*clip);
    // Edges are rounded outwards so that partly covered pixels stay visible: from 10.3 to 30.7 the
    // clip runs from 10 to 31.
    const int left = static_cast<int>(std::floor(target.x)), top = static_cast<int>(std::floor(target.y));
    const int right = static_cast<int>(std::ceil(target.x + target.w));
    const int bottom = static_cast<int>(std::ceil(target.y + target.h));
    // An empty clip must still drop everything, and SDL reads a zero-sized rectangle as no clip:
    // clip to a pixel outside the target instead.
    if (right <= left || bottom <= top) {
        clip_ = SDL_Rect{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &*clip_);
        return;
    }
    clip_ = SDL_Rect{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(renderer_, &*clip_);
}

}  // namespace platform::sdl
