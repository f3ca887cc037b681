// Writes a contact sheet of the player's creature among monsters of its own look, to judge whether
// it stands out: for every play-field background, a block of the 30 looks, each cell showing the
// creature with its marker and its label in the player's colour, idle, between monsters of the same
// look and size that run past behind it and in front of it with their white labels, in the field's
// draw order (the ground, the rows from the back, then the labels).
//   creature_marker_sheet --out sheet.png [--unit PIXELS] [--columns N]
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "content/art/art_paths.h"
#include "content/art/creature_skeleton.h"
#include "content/art/level_label_style.h"
#include "content/art/player_marker.h"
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
using content::art::ArtPaths;
using game::rules::GameConstant;

// A cell's size in world units: the creature and a monster on each side.
constexpr Vector2 kCellUnits{4.6f, 3.0f};
// Above the body's box, as the field puts every level label.
constexpr float kLabelHeight = 1.05f;

struct Sheet {
    Painter& painter;
    float unit;  // pixels per world unit
    std::shared_ptr<SkeletonData> creature;
};

struct Standing {
    Vector2 at;  // world units from the cell's centre
    bool flipX;
    const char* state;
};

// Monsters behind the creature (higher on the screen) and in front of it, partly over it.
constexpr Standing kBehind[] = {{{-1.25f, 0.35f}, false, "run"}, {{1.45f, 0.45f}, true, "run"}};
constexpr Standing kInFront[] = {{{0.95f, -0.35f}, true, "run"}, {{-1.6f, -0.45f}, false, "run"}};
constexpr Standing kPlayer{{0, 0}, false, "idle"};

Vector2 ToPixels(const Sheet& sheet, Vector2 cellCentre, Vector2 at) {
    return cellCentre + at * sheet.unit;
}

void DrawBody(const Sheet& sheet, Vector2 cellCentre, int skin, const Standing& standing, float phase) {
    SkeletonPose pose;
    pose.skin = "lv" + std::to_string(skin);
    pose.animation = GameConstant::GetSkinName(skin - 1, standing.state);
    pose.duration = sheet.creature->FindAnimation(pose.animation).value_or(0);
    pose.time = pose.duration * phase;
    pose.loop = true;
    pose.flipX = standing.flipX;
    const Vector2 size = content::art::CreatureSkeleton::kWorldSize * sheet.unit;
    const Vector2 centre = ToPixels(sheet, cellCentre, standing.at);
    sheet.creature->draw()(sheet.painter, pose,
                           {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y});
}

void DrawLabel(const Sheet& sheet, Vector2 cellCentre, int skin, const Standing& standing, Color color) {
    TextStyle style;
    style.pixelSize = content::art::LevelLabelStyle::kFontSize * sheet.unit;
    style.bold = true;
    style.color = color;
    style.outlineColor = content::art::LevelLabelStyle::kOutlineColor;
    style.outlineWidth = content::art::LevelLabelStyle::kOutlineShare * style.pixelSize;
    const Vector2 at = ToPixels(sheet, cellCentre, standing.at + Vector2{0, kLabelHeight});
    RichText::Draw(sheet.painter, "lv " + std::to_string(skin), at, style);
}

void DrawCell(const Sheet& sheet, const Sprite& background, const Sprite& marker, Rect cell, int skin) {
    Painter& painter = sheet.painter;
    painter.SetClip(cell);
    // A different stretch of the field behind each look.
    const Vector2 field = background.worldSize() * sheet.unit;
    const float across = static_cast<float>((skin * 7) % 10) / 10,
                down = static_cast<float>((skin * 3) % 10) / 10;
    painter.DrawSprite(
        background,
        {cell.x - (field.x - cell.width) * across, cell.y - (field.y - cell.height) * down, field.x, field.y},
        Color::White());
    const Vector2 centre{cell.x + cell.width / 2, cell.y + cell.height / 2 - 0.25f * sheet.unit};
    const Vector2 markerSize = marker.worldSize() * sheet.unit;
    painter.DrawSprite(marker,
                       {centre.x - markerSize.x / 2, centre.y - markerSize.y / 2, markerSize.x, markerSize.y},
                       Color::White());
    for (const Standing& monster : kBehind) DrawBody(sheet, centre, skin, monster, 0.3f);
    DrawBody(sheet, centre, skin, kPlayer, 0);
    for (const Standing& monster : kInFront) DrawBody(sheet, centre, skin, monster, 0.7f);
    for (const Standing& monster : kBehind) DrawLabel(sheet, centre, skin, monster, Color::White());
    DrawLabel(sheet, centre, skin, kPlayer, content::art::PlayerMarker::kColor);
    for (const Standing& monster : kInFront) DrawLabel(sheet, centre, skin, monster, Color::White());
    painter.SetClip(std::nullopt);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Contact sheet of the player's creature among monsters of its own look"};
    std::string out = "creature-among-monsters.png";
    float unit = 48;
    int columns = 10;
    app.add_option("--out", out, "PNG file to write");
    app.add_option("--unit", unit, "pixels per world unit (a creature is 1.8 units tall)")
        ->check(CLI::PositiveNumber);
    app.add_option("--columns", columns, "looks in a row")->check(CLI::Range(1, GameConstant::totalSkin));
    CLI11_PARSE(app, argc, argv);

    content::art::RegisterArt();
    const auto marker = Resources::Load<Sprite>(ArtPaths::playerMarker);
    const auto creature = Resources::Load<SkeletonData>(ArtPaths::creatureSkeleton);
    if (!marker || !creature) return 1;
    const int rowsPerField = (GameConstant::totalSkin + columns - 1) / columns;
    const int rows = rowsPerField * static_cast<int>(ArtPaths::playFieldBackgrounds.size());
    const Vector2 cell = kCellUnits * unit;
    headless::SurfacePainter surface(static_cast<int>(cell.x * columns), static_cast<int>(cell.y * rows));
    surface.painter().Clear(Color::Black());
    const Sheet sheet{surface.painter(), unit, creature};
    for (std::size_t field = 0; field < ArtPaths::playFieldBackgrounds.size(); ++field) {
        const auto background = Resources::Load<Sprite>(ArtPaths::playFieldBackgrounds[field]);
        if (!background) return 1;
        for (int skin = 1; skin <= GameConstant::totalSkin; ++skin) {
            // Painter rows count from the bottom: the first field's block goes at the top.
            const int row = static_cast<int>(field) * rowsPerField + (skin - 1) / columns;
            const Rect at{static_cast<float>((skin - 1) % columns) * cell.x,
                          static_cast<float>(rows - 1 - row) * cell.y, cell.x, cell.y};
            DrawCell(sheet, *background, *marker, at, skin);
        }
    }
    if (!ScreenCapture::WriteFile(out, ScreenCapture::EncodePng(surface.ReadPixels()))) return 1;
    std::printf("%d looks over %zu fields written to %s\n", GameConstant::totalSkin,
                ArtPaths::playFieldBackgrounds.size(), out.c_str());
    return 0;
}
