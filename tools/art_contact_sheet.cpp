// Writes a contact sheet of the art made by code: every sprite registered by content::art::RegisterArt,
// and the skeletons (creature skins, bosses, overlays, logo) drawn at a few phases of each
// animation, as one PNG file for looking at the art. --mock-run draws a mock frame of a run instead,
// and --labels every creature skin with a red and a white level label across its body.
//   art_contact_sheet --out sheet.png [--only PREFIX] [--cell N] [--columns N] [--phases N]
//   art_contact_sheet --out labels.png --labels [--label-size UNITS] [--no-outline]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_paths.h"
#include "content/art/creature_skeleton.h"
#include "content/art/level_label_style.h"
#include "content/art/panels.h"
#include "content/art/register_art.h"
#include "platform/backend/headless/surface_painter.h"
#include "platform/core/resources.h"
#include "platform/render/rich_text.h"
#include "platform/render/screen_capture.h"
#include "platform/render/skeleton.h"
#include "platform/render/sprite.h"
#include "rules/game_constant.h"

namespace {
using namespace platform;

// Set from the command line.
int mostColumns = 10;
// The side in pixels of every cell, and also the size of the surface each skeleton frame is drawn
// on.
int cellSize = 220;
// Shared by the skeleton frames, the label sheet and half of the checkerboard squares.
constexpr Color kBackdrop = Color::Hex(0x8A93A8);
constexpr Color kCheck = Color::Hex(0x9AA3B8);
constexpr int kCheckSize = 20;
// Phases at which each animation is drawn, as fractions of its duration.
constexpr float kPhases[] = {0.0f, 0.25f, 0.5f, 0.75f};

// One cell of the sheet. A sprite's own image and a freshly drawn skeleton frame both end up here,
// so the layout code treats them alike.
struct Tile {
    std::shared_ptr<Image> image;
};

// An RGB frame of the skeleton drawn by its drawing function over the backdrop.
std::shared_ptr<Image> DrawSkeleton(const SkeletonData& data, const std::string& skin,
                                    const std::string& animation, float phase) {
    // The surface is exactly one cell, so the frame is drawn at the cell's resolution and then
    // scaled down slightly when the sheet is laid out.
    headless::SurfacePainter surface(cellSize, cellSize);
    surface.painter().Clear(kBackdrop);
    SkeletonPose pose;
    pose.skin = skin;
    pose.animation = animation;
    // An animation the skeleton does not have gets a duration of 0, so all its phases show the
    // pose at time 0.
    pose.duration = data.FindAnimation(animation).value_or(0);
    // An animation of 1.2 s at phase 0.25 is posed at 0.3 s.
    pose.time = pose.duration * phase;
    pose.loop = true;
    // With the default cell of 220 the margin is 17.6 pixels, which leaves the skeleton a square
    // of 184.8.
    const float margin = cellSize * 0.08f;
    data.draw()(surface.painter(), pose, Rect{margin, margin, cellSize - 2 * margin, cellSize - 2 * margin});
    const RgbImage rgb = surface.ReadPixels();
    // The RGB pixels are packed back into an Image because the sheet is composed from Images only.
    auto image = std::make_shared<Image>(rgb.width, rgb.height);
    for (int y = 0; y < rgb.height; ++y)
        for (int x = 0; x < rgb.width; ++x) image->At(x, y) = Image::Pack(rgb.At(x, y));
    return image;
}

// The skins and animations to show for each skeleton path.
std::vector<std::pair<std::string, std::string>> SheetPoses(const std::string& path) {
    using content::art::ArtPaths;
    using game::rules::GameConstant;
    // A path that matches none of the branches returns an empty list, so a new skeleton adds no
    // tiles until it gets a branch here.
    std::vector<std::pair<std::string, std::string>> poses;
    if (path == ArtPaths::creatureSkeleton) {
        // Skin names count from 1 but GetSkinName takes an index from 0: skin 1 is "lv1" with
        // GetSkinName(0, state).
        for (int skin = 1; skin <= GameConstant::totalSkin; ++skin)
            for (const char* state : {"idle", "run", "die"})
                poses.emplace_back("lv" + std::to_string(skin), GameConstant::GetSkinName(skin - 1, state));
        // Unlike GetSkinName above, GetSkinBoss is given the skin number as it stands, with no 1
        // taken off.
        for (int skin : GameConstant::skinBossIndex)
            for (const char* state : {"attack", "attack2"})
                poses.emplace_back("lv" + std::to_string(skin), GameConstant::GetSkinBoss(skin, state));
    } else if (path == ArtPaths::boosterOverlaySkeleton) {
        for (const char* animation : {"heal", "expup", "fullxp"}) poses.emplace_back("default", animation);
    } else if (path == ArtPaths::logoSkeleton) {
        for (const char* animation : {"logo_1", "idle"}) poses.emplace_back("default", animation);
    }
    return poses;
}

// A monster's level label as the game draws it: red above the player's level, white otherwise.
TextStyle LevelLabel(float pixelSize, bool outlined) {
    // The outline is a share of the font size, so it keeps its proportion when --label-size or
    // --cell changes. Without an outline, the style's default outline fields are left alone.
    TextStyle style;
    style.pixelSize = pixelSize;
    style.bold = true;
    if (outlined) {
        style.outlineColor = content::art::LevelLabelStyle::kOutlineColor;
        style.outlineWidth = content::art::LevelLabelStyle::kOutlineShare * pixelSize;
    }
    return style;
}

// Builds rich text, so it has to be drawn with RichText for the colour tags to take effect. Level
// 7 above the player gives "<color=red>Lv 7</color>".
std::string LevelText(int level, bool above) {
    return std::string(above ? "<color=red>" : "<color=white>") + "Lv " + std::to_string(level) + "</color>";
}

// Every creature skin standing in its cell, a red label across its head and a white one across its
// body, the worst places a label can fall on.
RgbImage DrawLabelSheet(float labelWorldSize, bool outlined) {
    using game::rules::GameConstant;
    // Never more columns than skins, so that no column stays empty.
    const int columns = std::min(mostColumns, GameConstant::totalSkin);
    // Rounds up so that a partly filled last row still gets its space: 23 skins in 10 columns give
    // (23 + 9) / 10 = 3 rows.
    const int rows = (GameConstant::totalSkin + columns - 1) / columns;
    headless::SurfacePainter surface(columns * cellSize, rows * cellSize);
    Painter& painter = surface.painter();
    painter.Clear(kBackdrop);
    const auto creature = Resources::Load<SkeletonData>(content::art::ArtPaths::creatureSkeleton);
    const float side = static_cast<float>(cellSize);
    // A cell stands for the skeleton's full world height, which turns a label size in world units
    // into pixels. For a height of 1.8 and a cell of 220 that is about 122 pixels a unit, so the
    // default label of 0.3 is about 37 pixels.
    const float pixelsPerUnit = side / content::art::CreatureSkeleton::kWorldSize.y;
    const TextStyle label = LevelLabel(labelWorldSize * pixelsPerUnit, outlined);
    for (int skin = 1; skin <= GameConstant::totalSkin; ++skin) {
        const float left = static_cast<float>((skin - 1) % columns) * side;
        // The painter's y grows upwards, so the row is counted from the bottom to put skin 1 in
        // the top row: with 3 rows its cell starts at 2 * side.
        const float bottom = static_cast<float>(rows - 1 - (skin - 1) / columns) * side;
        SkeletonPose pose;
        pose.skin = "lv" + std::to_string(skin);
        pose.animation = GameConstant::GetSkinName(skin - 1, "idle");
        pose.duration = creature->FindAnimation(pose.animation).value_or(0);
        pose.loop = true;
        creature->draw()(painter, pose, {left, bottom, side, side});
        // Both labels are drawn after the creature, so they lie over it. They are placed at 62%
        // and 40% of the cell's height, 136.4 and 88 pixels up in a cell of 220.
        RichText::Draw(painter, LevelText(skin, true), {left + side / 2, bottom + side * 0.62f}, label);
        RichText::Draw(painter, LevelText(skin, false), {left + side / 2, bottom + side * 0.4f}, label);
    }
    return surface.ReadPixels();
}

// A mock frame of a run at half the reference canvas, to judge how the pieces read together.
RgbImage DrawMockRun() {
    constexpr int kW = 540, kH = 960;
    constexpr float kUnit = 50;  // pixels per world unit at this size
    headless::SurfacePainter surface(kW, kH);
    Painter& painter = surface.painter();
    painter.Clear(Color::Black());
    auto sprite = [](std::string_view path) { return Resources::Load<Sprite>(path); };
    auto put = [&](std::string_view path, Vector2 centre, Vector2 size) {
        if (auto s = sprite(path))
            painter.DrawSprite(*s, {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y},
                               Color::White());
    };
    put(content::art::ArtPaths::playFieldBackground, {kW / 2.0f, kH / 2.0f}, {kW, kH});
    const auto creature = Resources::Load<SkeletonData>(content::art::ArtPaths::creatureSkeleton);
    struct Monster {
        int skin;
        Vector2 at;
        float scale;
        bool flip;
    };
    const Monster monsters[] = {{2, {80, 700}, 0.9f, true},   {4, {420, 620}, 1.1f, false},
                                {6, {160, 480}, 1.3f, true},  {9, {400, 380}, 0.8f, false},
                                {11, {110, 260}, 1.6f, true}, {3, {460, 800}, 1.0f, false}};
    const float size = content::art::CreatureSkeleton::kWorldSize.x * kUnit;
    for (const Monster& m : monsters) {
        SkeletonPose pose;
        pose.skin = "lv" + std::to_string(m.skin);
        pose.animation = game::rules::GameConstant::GetSkinName(m.skin - 1, "run");
        pose.time = 0.1f * m.skin;
        pose.flipX = m.flip;
        const float s = size * m.scale;
        creature->draw()(painter, pose, {m.at.x - s / 2, m.at.y - s / 2, s, s});
        RichText::Draw(painter, LevelText(m.skin, m.skin > 5), {m.at.x, m.at.y + s * 0.45f},
                       LevelLabel(16, true));
    }
    SkeletonPose player;
    player.skin = "lv5";
    player.animation = "man_idle";
    creature->draw()(painter, player, {270 - size / 2, 520 - size / 2, size, size});
    put(content::art::ArtPaths::lifeBarBack, {270, 520 + size * 0.5f}, {78, 17});
    for (int i = 0; i < content::art::Panels::kLifeSegments; ++i)
        put(content::art::ArtPaths::lifeSegment,
            {270 + content::art::Panels::LifeSegmentX(i) / 2, 520 + size * 0.5f}, {22, 11});
    put(content::art::ArtPaths::boosterBubble, {300, 860}, {60, 60});
    put(content::art::ArtPaths::BoosterIcon(game::rules::BoosterType::ShieldBooster), {300, 860}, {44, 44});
    // The HUD along the top.
    put(content::art::ArtPaths::expBarBack, {270, 900}, {360, 32});
    if (auto fill = sprite(content::art::ArtPaths::expBarFill))
        painter.DrawSpritePart(*fill, {90, 884, 360, 32}, Color::White(), 0, 0.6f);
    put(content::art::ArtPaths::Avatar(5), {50, 900}, {70, 70});
    put(content::art::ArtPaths::Avatar(6), {490, 900}, {70, 70});
    put(content::art::ArtPaths::coinPanel, {440, 840}, {170, 50});
    put(content::art::ArtPaths::pauseButton, {40, 820}, {60, 60});
    return surface.ReadPixels();
}

}  // namespace

// Parses the options, registers the art, and then either writes one of the two special pictures or
// collects tiles, lays them out on a checkerboard and writes that. The exit code is 0 only when
// the PNG was written.
int main(int argc, char** argv) {
    CLI::App app{"Contact sheet of the art made by code"};
    std::string out = "art_sheet.png";
    std::string only;
    app.add_option("--out", out, "PNG file to write");
    app.add_option("--only", only,
                   "only sprite paths starting with this, or skeleton poses (skin/animation) containing it");
    app.add_option("--cell", cellSize, "side of each tile in pixels");
    // The check also keeps the row calculations from dividing by zero.
    app.add_option("--columns", mostColumns, "most tiles in a row")->check(CLI::PositiveNumber);
    int phases = static_cast<int>(std::size(kPhases));
    // The count is used to index kPhases, so the upper limit follows that array's size. The first
    // phases are taken: --phases 2 draws 0 and 0.25.
    app.add_option("--phases", phases, "how many phases of each animation to draw (1 to 4)")
        ->check(CLI::Range(1, static_cast<int>(std::size(kPhases))));
    bool mock = false;
    app.add_flag("--mock-run", mock, "draw a mock frame of a run instead");
    bool labels = false;
    app.add_flag("--labels", labels, "draw every creature skin under a red and a white level label instead");
    float labelSize = 0.3f;
    app.add_option("--label-size", labelSize, "the labels' font size in world units (a creature is 1.8 tall)")
        ->check(CLI::PositiveNumber);
    bool noOutline = false;
    app.add_flag("--no-outline", noOutline, "draw the labels without their outline");
    // On a parse error or --help this macro returns from main with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);

    // The drawing below finds its art by path through Resources, so the registration has to come
    // first.
    content::art::RegisterArt();
    // Turns the outcome of writing into the program's exit code.
    const auto write = [&](const RgbImage& image) {
        return ScreenCapture::WriteFile(out, ScreenCapture::EncodePng(image)) ? 0 : 1;
    };
    // With both flags given, the mock run wins. --only and --phases have no effect on either
    // picture.
    if (mock) return write(DrawMockRun());
    if (labels) return write(DrawLabelSheet(labelSize, !noOutline));
    std::vector<Tile> tiles;
    for (const std::string& path : content::art::ArtPaths::AllSpritePaths()) {
        // rfind from position 0 can match only at the start, so this is a prefix test.
        if (!only.empty() && path.rfind(only, 0) != 0) continue;
        auto sprite = Resources::Load<Sprite>(path);
        // A missing sprite is reported and left out; the exit code stays 0 if the rest of the
        // sheet is written.
        if (!sprite) {
            std::fprintf(stderr, "missing sprite %s\n", path.c_str());
            continue;
        }
        tiles.push_back({sprite->image()});
    }
    for (const std::string& path : content::art::ArtPaths::AllSkeletonPaths()) {
        auto data = Resources::Load<SkeletonData>(path);
        if (!data) {
            std::fprintf(stderr, "missing skeleton %s\n", path.c_str());
            continue;
        }
        for (const auto& [skin, animation] : SheetPoses(path)) {
            // Here the filter matches anywhere in "skin/animation": "lv3/" selects skin 3 alone,
            // while "lv3" would also take in a skin 30.
            if (!only.empty() && (skin + "/" + animation).find(only) == std::string::npos) continue;
            for (int i = 0; i < phases; ++i)
                tiles.push_back({DrawSkeleton(*data, skin, animation, kPhases[i])});
        }
    }
    // Besides reporting that the filter matched nothing, this keeps kColumns below from being 0
    // and dividing by zero.
    if (tiles.empty()) return 1;

    const int kColumns = std::min(mostColumns, static_cast<int>(tiles.size()));
    const int rows = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
    Image sheet(kColumns * cellSize, rows * cellSize);
    content::art::ArtCanvas canvas(sheet);
    // The checkerboard shows through the transparent parts of sprites. Pixel (25, 5) falls in
    // square 1 + 0, which is odd, so it gets kCheck.
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheet.At(x, y) = Image::Pack(((x / kCheckSize + y / kCheckSize) % 2) ? kCheck : kBackdrop);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Image& image = *tiles[i].image;
        // Images are shrunk to leave at least 4 pixels on each side but never enlarged. In a cell
        // of 220 an image 424 wide gets 212 / 424 = 0.5, while a small icon keeps its size.
        const float fit =
            std::min(1.0f, static_cast<float>(cellSize - 8) / std::max(image.width(), image.height()));
        const float w = image.width() * fit, h = image.height() * fit;
        // Tiles fill the rows from left to right in the order collected, each centred in its cell.
        const float x = (i % kColumns) * cellSize + (cellSize - w) / 2;
        const float y = (i / kColumns) * cellSize + (cellSize - h) / 2;
        canvas.DrawImage(image, {x, y, w, h});
    }
    RgbImage rgb;
    rgb.width = sheet.width();
    rgb.height = sheet.height();
    rgb.pixels.reserve(static_cast<std::size_t>(rgb.width) * rgb.height * RgbImage::kChannels);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            // The channels are taken from the lowest byte up and the top byte is dropped, as the
            // PNG has no alpha: 0xFF804020 gives 0x20, 0x80 >> 1 = 0x40, then 0x80.
            const std::uint32_t p = sheet.At(x, y);
            rgb.pixels.push_back(static_cast<std::uint8_t>(p & 0xFF));
            rgb.pixels.push_back(static_cast<std::uint8_t>((p >> 8) & 0xFF));
            rgb.pixels.push_back(static_cast<std::uint8_t>((p >> 16) & 0xFF));
        }
    if (!ScreenCapture::WriteFile(out, ScreenCapture::EncodePng(rgb))) return 1;
    std::printf("%zu tiles written to %s\n", tiles.size(), out.c_str());
    return 0;
}
