// Rich text from any label text: parsed, stripped and laid out.
#include <cmath>

#include "fuzz_input.h"
#include "platform/render/rich_text.h"

namespace {
// Measures a run as its bytes at the given size, as a monospaced font would.
class MeasuringPainter final : public platform::Painter {
public:
    platform::Vector2 screenSize() const override { return {1080, 1920}; }
    void Clear(platform::Color) override {}
    void FillRect(platform::Rect, platform::Color, float, platform::Vector2) override {}
    void DrawSprite(const platform::Sprite&, platform::Rect, platform::Color, float, platform::Vector2,
                    bool) override {}
    void DrawSpritePart(const platform::Sprite&, platform::Rect, platform::Color, float, float) override {}
    void DrawText(std::string_view, platform::Vector2, const platform::TextStyle&) override {}
    void DrawTextOutline(std::string_view, platform::Vector2, const platform::TextStyle&) override {}
    platform::Vector2 MeasureText(std::string_view utf8, float pixelSize, bool) override {
        return {static_cast<float>(utf8.size()) * pixelSize / 2, pixelSize};
    }
    void SetClip(std::optional<platform::Rect>) override {}
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    constexpr float kBaseSize = 40;
    const auto lines = platform::RichText::Parse(text, platform::Color::White(), kBaseSize);
    std::string shown;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (l > 0) shown += '\n';
        for (const platform::TextRun& run : lines[l]) {
            // A painter rasterises at this size: it must be a size.
            if (!std::isfinite(run.pixelSize) || run.pixelSize < 0) __builtin_trap();
            shown += run.text;
        }
    }
    // The runs hold exactly the text a reader sees.
    if (shown != platform::RichText::StripTags(text)) __builtin_trap();
    MeasuringPainter painter;
    platform::RichText::Draw(painter, text, {540, 960}, platform::TextStyle{.pixelSize = kBaseSize});
    return 0;
}
