#include "platform/render/screen_capture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/backend/sdl/sdl_painter.h"
#include "platform/render/camera.h"
#include "platform/render/font.h"
#include "platform/core/object.h"
#include "platform/render/png_loader.h"
#include "platform/core/resources.h"
#include "platform/time/routine.h"
#include "platform/render/screen.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/main_thread_contract.h"
#include "support/temp_folder.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

constexpr Color kSky = Color::Hex(0x3366CC), kBox = Color::Hex(0xFFCC00);
constexpr int kWidth = 108, kHeight = 192;

// Captures at the end of the frame, the way the share card does.
class Photographer : public Component {
public:
    RgbImage picture;
    bool taken = false;
    Routine Take() {
        co_await EndOfFrame{};
        picture = ScreenCapture::Capture();
        taken = true;
    }
};

class ScreenCaptureTest : public testing_support::EngineFixture {
protected:
    ScreenCaptureTest() {
        Screen::SetSize(kWidth, kHeight);
        GameObject* camera = GameObject::Create("Camera");
        camera->transform().SetLocalPosition({0, 0, -10});
        auto* view = camera->AddComponent<Camera>();
        view->orthographicSize = 0.96f;  // 100 pixels per unit
        view->backgroundColor = kSky;
        // A box over the lower left quarter of the view.
        GameObject* box = GameObject::Create("Box");
        box->transform().SetLocalPosition({-0.27f, -0.48f});
        auto* shape = box->AddComponent<ShapeRenderer>();
        shape->size = {0.54f, 0.96f};
        shape->color = kBox;
        folder = fs::temp_directory_path() / ("le_capture_" + std::to_string(getpid()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    ~ScreenCaptureTest() override { fs::remove_all(folder); }

    RgbImage CaptureAtEndOfFrame() {
        auto* photographer = GameObject::Create("Photographer")->AddComponent<Photographer>();
        photographer->StartRoutine(photographer->Take());
        Step();
        EXPECT_TRUE(photographer->taken);
        return photographer->picture;
    }

    static void ExpectColor(Color actual, Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 1.5f / 255);
        EXPECT_NEAR(actual.g, expected.g, 1.5f / 255);
        EXPECT_NEAR(actual.b, expected.b, 1.5f / 255);
    }

    fs::path folder;
};

TEST_F(ScreenCaptureTest, TheFinishedFrameIsCapturedWithoutADisplay) {
    for (bool drawEveryFrame : {false, true}) {
        SCOPED_TRACE(drawEveryFrame ? "drawing every frame" : "drawn when asked");
        backend().EnableDrawing(drawEveryFrame);
        const RgbImage picture = CaptureAtEndOfFrame();
        ASSERT_EQ(picture.width, kWidth);
        ASSERT_EQ(picture.height, kHeight);
        ExpectColor(picture.At(10, kHeight - 10), kBox);  // lower left, counted from the top
        ExpectColor(picture.At(kWidth - 10, 10), kSky);
    }
}

// A share picture now and then must not leave a software copy of every image it showed; drawing
// every frame keeps its textures, or each frame would upload them all again.
TEST_F(ScreenCaptureTest, AFrameDrawnOnlyForACaptureLeavesNoTexturesBehind) {
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->sprite = std::make_shared<Sprite>(std::make_shared<Image>(20, 20), 100.0f);
    const auto painter = [this] { return &static_cast<sdl::SdlPainter&>(backend().surface()->painter()); };

    CaptureAtEndOfFrame();
    EXPECT_EQ(painter()->texturesCreated(), 1u) << "the capture drew the sprite";
    EXPECT_EQ(painter()->cachedTextureCount(), 0u);

    backend().EnableDrawing(true);
    Step(3);
    EXPECT_EQ(painter()->cachedTextureCount(), 1u);
    EXPECT_EQ(painter()->texturesCreated(), 2u) << "made again once, then kept";
}

TEST_F(ScreenCaptureTest, APngIsWrittenAndReadsBackTheSame) {
    const RgbImage picture = CaptureAtEndOfFrame();
    const fs::path file = folder / "nested" / "sharedImage.png";
    const auto bytes = ScreenCapture::EncodePng(picture);
    ASSERT_GT(bytes.size(), 8u);
    ASSERT_TRUE(ScreenCapture::WriteFile(file, bytes));

    const auto image = PngLoader::LoadImage(file);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), kWidth);
    EXPECT_EQ(image->height(), kHeight);
    ExpectColor(Image::Unpack(image->At(10, kHeight - 10)), kBox);
    ExpectColor(Image::Unpack(image->At(kWidth - 10, 10)), kSky);
    EXPECT_FLOAT_EQ(Image::Unpack(image->At(0, 0)).a, 1);
}

TEST_F(ScreenCaptureTest, WritingReplacesTheFileWholeAndReportsFailure) {
    const fs::path file = folder / "shot.png";
    fs::create_directories(folder);
    std::ofstream(file) << "an older, longer file that must not leave a tail behind";
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    ASSERT_TRUE(ScreenCapture::WriteFile(file, bytes));
    EXPECT_EQ(fs::file_size(file), 3u);
    for (const auto& entry : fs::directory_iterator(folder)) EXPECT_EQ(entry.path().filename(), "shot.png");

    // A folder where the file should go cannot be replaced.
    fs::create_directories(folder / "taken.png" / "inside");
    EXPECT_FALSE(ScreenCapture::WriteFile(folder / "taken.png", bytes));
    EXPECT_TRUE(ScreenCapture::EncodePng(RgbImage{}).empty());
    EXPECT_TRUE(ScreenCapture::CaptureToPng(folder / "frame.png"));
    EXPECT_NE(PngLoader::LoadImage(folder / "frame.png"), nullptr);
}

TEST_F(ScreenCaptureTest, PngFilesUnderTheAssetsFolderLoadAsSprites) {
    fs::create_directories(folder / "Icons");
    ASSERT_TRUE(ScreenCapture::WriteFile(folder / "Icons" / "screen.png",
                                         ScreenCapture::EncodePng(CaptureAtEndOfFrame())));
    std::ofstream(folder / "Icons" / "broken.png") << "not a png";
    Resources::SetAssetsRoot(folder);

    const auto sprite = Resources::Load<Sprite>("Icons/screen");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->image()->width(), kWidth);
    EXPECT_FLOAT_EQ(sprite->worldSize().x, kWidth / Sprite::kDefaultPixelsPerUnit);
    EXPECT_EQ(Resources::Load<Sprite>("Icons/broken"), nullptr);
    EXPECT_EQ(Resources::LoadAll<Sprite>("Icons").size(), 1u);
}

// Whatever the file's layout, a picture keeps its colours and transparency: paletted with a
// transparent entry, or with an alpha channel.
TEST(PngLoader, PalettedAndTranslucentPicturesKeepTheirColoursAndTransparency) {
    const testing_support::TempFolder folder;
    SDL_Surface* paletted = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
    const SDL_Color entries[] = {{255, 0, 0, 255}, {0, 0, 255, 0}};
    SDL_SetPaletteColors(paletted->format->palette, entries, 0, 2);
    static_cast<Uint8*>(paletted->pixels)[0] = 0;
    static_cast<Uint8*>(paletted->pixels)[1] = 1;
    SDL_Surface* translucent = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    const Uint8 greenHalf[] = {0, 255, 0, 128};
    std::memcpy(translucent->pixels, greenHalf, sizeof greenHalf);
    ASSERT_EQ(IMG_SavePNG(paletted, (folder.Path() / "paletted.png").c_str()), 0);
    ASSERT_EQ(IMG_SavePNG(translucent, (folder.Path() / "translucent.png").c_str()), 0);
    SDL_FreeSurface(paletted);
    SDL_FreeSurface(translucent);

    const auto fromPalette = PngLoader::LoadImage(folder.Path() / "paletted.png");
    ASSERT_NE(fromPalette, nullptr);
    const Color red = Image::Unpack(fromPalette->At(0, 0)), keyed = Image::Unpack(fromPalette->At(1, 0));
    EXPECT_EQ(red, Color::Hex(0xFF0000));
    EXPECT_FLOAT_EQ(keyed.a, 0) << "the transparent entry";
    const auto withAlpha = PngLoader::LoadImage(folder.Path() / "translucent.png");
    ASSERT_NE(withAlpha, nullptr);
    EXPECT_EQ(withAlpha->At(0, 0), Image::Pack(Color::Hex(0x00FF00, 128 / 255.0f)));
}

// Found by fuzzing: a 68-byte file claiming 100000x100000 pixels made decoding allocate 40 GB.
TEST(PngLoader, AHeaderClaimingMorePixelsThanAnImageMayHaveIsRefusedUndecoded) {
    constexpr std::string_view kHugeClaim{
        "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x01\x86\xa0\x00\x01\x86\xa0\x08\x06\x00\x00"
        "\x00\xa8\x52\x0b\xc8\x00\x00\x00\x0bIDAT\x78\x9c\x63\x60\x00\x02\x00\x00\x05\x00\x01\x7a"
        "\x5e\xab\x3f\x00\x00\x00\x00IEND\xae\x42\x60\x82",
        68};
    const testing_support::TempFolder folder;
    const fs::path file = folder.Path() / "huge.png";
    std::ofstream(file, std::ios::binary) << kHugeClaim;
    testing_support::LogCapture log;
    EXPECT_EQ(PngLoader::LoadImage(file), nullptr);
    EXPECT_THAT(log.AtLeast(spdlog::level::err),
                testing::ElementsAre(testing::HasSubstr("claims 100000x100000 pixels")));
}

// Capturing reads the frame the main thread drew, and the typeface changes under its painters.
TEST_F(ScreenCaptureTest, CapturesAndTheTypefaceAreCaughtOffTheMainThread) {
    testing_support::TempFolder folder;
    testing_support::ExpectCaughtOffMainThread({
        {"ScreenCapture::Capture", [] { (void)ScreenCapture::Capture(); }},
        {"ScreenCapture::CaptureToPng",
         [&folder] { (void)ScreenCapture::CaptureToPng(folder.Path() / "a.png"); }},
        {"ScreenCapture::SetFrameReader", [] { ScreenCapture::SetFrameReader(nullptr, nullptr); }},
        {"ScreenCapture::ClearFrameReader", [] { ScreenCapture::ClearFrameReader(nullptr); }},
        {"Font::SetPath", [] { Font::SetPath({}); }},
    });
}

}  // namespace
