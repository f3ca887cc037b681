#pragma once
// The Painter on an SDL_Renderer: the window's renderer, or a software renderer on a surface for
// headless screenshots; both share this drawing code. The painter draws into the renderer's
// viewport (the letterboxed canvas in a window), flipping y so that the origin is at the lower left.
//
// Caches, so that a steady frame costs only copies: an image is uploaded once as a texture and
// found again by its id, and uploaded again when its version changes; its texture goes when the
// image is gone. A line of text is measured and rasterised once per text, pixel size, weight and
// outline width (an outline is a line of its own in the cache). The cache keeps at most
// kMaxCachedLines lines and kLineTextureBudget bytes of their textures, the least recently used
// going first: text that changes (scores, coins, levels) would otherwise leave a texture behind for
// every value it ever showed. Main thread only.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/painter.h"

namespace platform::sdl {

class SdlPainter final : public Painter {
public:
    static constexpr std::size_t kMaxCachedLines = 1024;
    // A few times what the busiest frame draws (about 1.5 MB of lines on a 1080 × 1920 screen).
    static constexpr std::size_t kLineTextureBudget = std::size_t{4} << 20;
    // What textures and drawing surfaces hold: SDL's software blitters are fast for this layout
    // and slow for most others, and GPUs take it as it is.
    static constexpr SDL_PixelFormatEnum kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

    // The renderer is not owned and must outlive the painter.
    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // The part of the render target that is the screen, in output pixels.
    void SetViewport(const SDL_Rect& viewport);
    const SDL_Rect& viewport() const { return viewport_; }

    Vector2 screenSize() const override;
    void Clear(Color color) override;
    void FillRect(Rect rect, Color color, float rotation, Vector2 pivot) override;
    void DrawSprite(const Sprite& sprite, Rect rect, Color tint, float rotation, Vector2 pivot,
                    bool flipX) override;
    void DrawSpritePart(const Sprite& sprite, Rect rect, Color tint, float fromX, float toX) override;
    void DrawText(std::string_view utf8, Vector2 position, const TextStyle& style) override;
    void DrawTextOutline(std::string_view utf8, Vector2 position, const TextStyle& style) override;
    Vector2 MeasureText(std::string_view utf8, float pixelSize, bool bold) override;
    void SetClip(std::optional<Rect> clip) override;

    // Lets go of every texture it keeps, images' and lines' alike: for a painter that draws only
    // now and then, whose textures would be second copies of images it may never draw again.
    void DropCaches();
    // Bounds the bytes of the images' textures it keeps, and those of the lines' below their own
    // budget, the least recently drawn going first (never the one being drawn); images unbounded
    // unless set. For a painter drawing on a software surface now and then, where each texture is
    // a second copy of its image in memory.
    void LimitTextures(std::size_t bytes);
    // From now on each image's pixels are released (Image::ReleasePixels) once its texture has
    // them: for the window's painter, the only one drawing the images, whose textures are kept as
    // long as the images live, so the pixels would be a second copy of every picture (in the
    // memory itself where the driver keeps textures there). Excludes LimitTextures, which would
    // need the pixels to upload an image again.
    void ReleaseUploadedPixels();

    std::size_t cachedTextureCount() const { return textures_.size(); }
    std::size_t cachedImageTextureBytes() const { return imageTextureBytes_; }
    std::size_t cachedLineCount() const { return lines_.size(); }
    std::size_t cachedLineTextureBytes() const { return lineTextureBytes_; }
    // Textures made, and pixels sent to textures, since the painter was made: a steady frame adds
    // to neither.
    std::uint64_t texturesCreated() const { return texturesCreated_; }
    std::uint64_t textureUploads() const { return textureUploads_; }
    // Bytes of images' pixels released since the painter was made (ReleaseUploadedPixels).
    std::uint64_t releasedPixelBytes() const { return releasedPixelBytes_; }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        std::weak_ptr<Image> image;
        std::uint64_t lastUse = 0;
    };
    struct LineKey {
        std::string text;
        int rasterSize = 0;
        bool bold = false;
        int outline = 0;  // raster pixels; 0 for the letters themselves
    };
    struct LineKeyView {
        std::string_view text;
        int rasterSize = 0;
        bool bold = false;
        int outline = 0;
    };
    struct LineHash {
        using is_transparent = void;
        std::size_t operator()(const LineKeyView& k) const;
        std::size_t operator()(const LineKey& k) const {
            return (*this)(LineKeyView{k.text, k.rasterSize, k.bold, k.outline});
        }
    };
    struct LineEqual {
        using is_transparent = void;
        static LineKeyView View(const LineKey& k) { return {k.text, k.rasterSize, k.bold, k.outline}; }
        static LineKeyView View(const LineKeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const LineKeyView x = View(a), y = View(b);
            return x.rasterSize == y.rasterSize && x.bold == y.bold && x.outline == y.outline &&
                   x.text == y.text;
        }
    };
    struct CachedLine {
        SDL_Texture* texture = nullptr;  // made when first drawn
        int width = 0, height = 0;       // at the raster size, outline included
        std::size_t textureBytes = 0;
        std::uint64_t lastUse = 0;
    };

    SDL_Texture* TextureFor(const std::shared_ptr<Image>& image);
    // The cached line (measured, not yet rasterised), or none when no font is available.
    CachedLine* LineFor(std::string_view utf8, int rasterSize, bool bold, int outline = 0);
    // The line's texture, rasterised in white on first use; none when that fails.
    SDL_Texture* TextureOf(CachedLine& line, std::string_view utf8, int rasterSize, bool bold, int outline);
    // Copies a line's texture scaled from its raster size to `pixelSize`, its letters' box (the
    // outline grows `outline` raster pixels beyond it) placed at `position` by the alignment.
    void CopyLine(const CachedLine& line, const CachedLine& letters, int outline, Vector2 position,
                  const TextStyle& style, Color color);
    // Drops the least recently used lines until both bounds have a quarter to spare, so that
    // eviction does not run at every new line; never the line used last, which a caller holds.
    void EvictLines();
    void EvictImageTextures();                         // likewise, down to three quarters of the image budget
    void DestroyTexture(const CachedTexture& cached);  // and counts its bytes out
    void SweepTextures();
    SDL_FRect ToTarget(Rect rect) const;
    void CopyTexture(SDL_Texture* texture, const SDL_Rect* source, Rect rect, Color tint, float rotation,
                     Vector2 pivot, bool flipX);
    // The corners of `rect` turned about its pivot, in target pixels, round from its lower left.
    std::array<Vector2, 4> Turned(Rect rect, float rotation, Vector2 pivot) const;
    // SDL's software renderer works out a triangle's texture coordinates in 32 bits, from the
    // triangle's area in target pixels times the texture's size: past about 2^28 they wrap, and it
    // reads outside the texture and crashes. There a large turned image goes in pieces, each small
    // enough; other renderers take it whole.
    static constexpr double kLargestAreaTimesTextureSide = 1 << 26;
    static constexpr int kMostPiecesPerSide = 256;
    int PiecesPerSide(SDL_Texture* texture, const std::array<Vector2, 4>& corners) const;
    // A turned rectangle as two triangles, cut to the viewport and clip; `uv` is the part of the
    // texture it shows (a negative size mirrors it). Without a texture it is filled with `color`.
    void DrawTurned(SDL_Texture* texture, const std::array<Vector2, 4>& corners, SDL_Color color,
                    SDL_FRect uv);

    SDL_Renderer* renderer_;
    bool softwareRenderer_ = false;
    SDL_Rect viewport_{0, 0, 0, 0};
    std::optional<SDL_Rect> clip_;  // in viewport pixels, as SDL keeps it
    using Textures = std::unordered_map<std::uint64_t, CachedTexture>;
    Textures textures_;
    std::size_t imageTextureBytes_ = 0;
    std::size_t imageTextureBudget_ = std::numeric_limits<std::size_t>::max();
    std::size_t lineTextureBudget_ = kLineTextureBudget;
    bool releaseUploadedPixels_ = false;
    std::uint64_t releasedPixelBytes_ = 0;
    bool toldOfReleasedImage_ = false;
    std::uint64_t textureUseCounter_ = 0;
    std::vector<Textures::iterator> textureEvictionOrder_;
    using Lines = std::unordered_map<LineKey, CachedLine, LineHash, LineEqual>;
    Lines lines_;
    std::size_t lineTextureBytes_ = 0;
    std::vector<Lines::iterator> lineEvictionOrder_;
    std::uint64_t lineUseCounter_ = 0;
    std::uint64_t texturesCreated_ = 0, textureUploads_ = 0;
    static constexpr std::size_t kUploadBandBytes = 128 * 1024;
    std::vector<std::uint32_t> uploadBuffer_;  // a band of converted rows
};

}  // namespace platform::sdl
