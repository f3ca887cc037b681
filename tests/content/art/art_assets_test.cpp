#include "content/art/art_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/art/avatars.h"
#include "content/art/creature_skeleton.h"
#include "content/art/flags.h"
#include "content/art/register_art.h"
#include "content/preparation/preparation_queue.h"
#include "framework/load_resource_controller.h"
#include "platform/core/resources.h"
#include "platform/render/skeleton.h"
#include "platform/render/sprite.h"
#include "rules/game_constant.h"
#include "ui/popups/multiplier_zones.h"

namespace {

using content::art::ArtPaths;
using platform::Color;
using platform::Image;
using platform::Resources;
using platform::Sprite;

class ArtAssets : public ::testing::Test {
protected:
    ArtAssets() {
        Resources::ClearRegistrations();
        content::art::RegisterArt();
    }
    ~ArtAssets() override { Resources::ClearRegistrations(); }
};

bool HasOpaquePixels(const Image& image) {
    for (int i = 0; i < image.width() * image.height(); ++i)
        if (image.data()[i] >> 24) return true;
    return false;
}

std::vector<std::uint32_t> Pixels(const Image& image) {
    return {image.data(), image.data() + static_cast<std::size_t>(image.width()) * image.height()};
}

// Mean difference of two same-sized images over their colour channels, 0 to 1.
float Difference(const Image& a, const Image& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color p = Image::Unpack(a.At(x, y)), q = Image::Unpack(b.At(x, y));
            total += std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) +
                     std::abs(p.b * p.a - q.b * q.a);
        }
    return static_cast<float>(total / (3.0 * a.width() * a.height()));
}

TEST_F(ArtAssets, LoadingDrawsNoPictureAndOneDrawnAheadOnAWorkerIsTheOneDrawnWhenRead) {
    const auto paths = ArtPaths::AllSpritePaths();
    std::map<std::string, std::shared_ptr<Sprite>> loaded;
    for (const std::string& path : paths) {
        const auto sprite = Resources::Load<Sprite>(path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_FALSE(sprite->IsReady()) << path << " drawn at its load";
        loaded[path] = sprite;
    }
    content::art::RegisterArt();  // slots of their own for the pictures made ahead
    content::preparation::PreparationQueue queue(2);
    content::art::PrepareArt(queue, paths);
    queue.WaitUntilIdle();
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(content::art::IsArtDrawn(path));
        const auto ahead = Resources::Load<Sprite>(path);
        ASSERT_NE(ahead, loaded[path]);
        EXPECT_EQ(Pixels(*ahead->image()), Pixels(*loaded[path]->image()));
    }
}

TEST_F(ArtAssets, EverySpritePathHoldsAPictureThatIsMadeOnce) {
    const auto paths = ArtPaths::AllSpritePaths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto sprite = Resources::Load<Sprite>(path);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->image(), nullptr);
        EXPECT_TRUE(HasOpaquePixels(*sprite->image()));
        EXPECT_EQ(Resources::Load<Sprite>(path), sprite);
    }
}

TEST_F(ArtAssets, EverySkeletonPathHoldsSkeletonDataThatIsMadeOnce) {
    for (const std::string& path : ArtPaths::AllSkeletonPaths()) {
        SCOPED_TRACE(path);
        const auto data = Resources::Load<platform::SkeletonData>(path);
        ASSERT_NE(data, nullptr);
        EXPECT_NE(data->draw(), nullptr);
        EXPECT_GT(data->worldSize().x, 0);
        EXPECT_EQ(Resources::Load<platform::SkeletonData>(path), data);
        EXPECT_EQ(Resources::Load<Sprite>(path), nullptr);
    }
    EXPECT_NE(Resources::Load<content::art::CreatureSkeletonData>(ArtPaths::creatureSkeleton), nullptr);
}

TEST_F(ArtAssets, NothingIsRegisteredBeyondTheListedPaths) {
    std::map<std::string, std::size_t> listed;
    for (const std::string& path : ArtPaths::AllSpritePaths()) ++listed[path.substr(0, path.find('/'))];
    for (const auto& [folder, count] : listed) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(Resources::LoadAll<Sprite>(folder).size(), count);
    }
}

TEST_F(ArtAssets, TheGamesOwnLoadersFindTheIconsAndAvatars) {
    for (int type = 0; type < static_cast<int>(game::rules::BoosterType::None); ++type) {
        const auto booster = static_cast<game::rules::BoosterType>(type);
        SCOPED_TRACE(std::string(game::rules::ToString(booster)));
        const auto icon = game::framework::LoadResourceController::GetIconBooster(booster);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->image()->width(), 200);
    }
    for (int level = 1; level <= 2 * game::rules::GameConstant::totalSkin; ++level) {
        SCOPED_TRACE(level);
        const auto avatar = game::rules::GameConstant::GetAvatarPlayer(level);
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->image()->width(), 200);
    }
    // Display level 31 wears the first look again.
    EXPECT_EQ(game::rules::GameConstant::GetAvatarPlayer(31), game::rules::GameConstant::GetAvatarPlayer(1));
}

TEST_F(ArtAssets, FlagsCoverEveryCountryAndThePlayFieldIsTheReferenceCanvas) {
    EXPECT_EQ(ArtPaths::Flag(game::save::Country::GREENLAND), "Icons/Flags/GREENLAND");
    EXPECT_EQ(ArtPaths::Flag(game::save::Country::VN), "Icons/Flags/VN");
    for (int value = 0; value < content::art::Flags::kCount; ++value) {
        const auto flag = Resources::Load<Sprite>(ArtPaths::Flag(static_cast<game::save::Country>(value)));
        ASSERT_NE(flag, nullptr) << value;
        EXPECT_EQ(flag->image()->width(), content::art::Flags::kWidth);
        EXPECT_EQ(flag->image()->height(), content::art::Flags::kHeight);
    }
    const auto field = Resources::Load<Sprite>(ArtPaths::playFieldBackground);
    ASSERT_NE(field, nullptr);
    EXPECT_FLOAT_EQ(field->worldSize().x, 10.8f);
    EXPECT_FLOAT_EQ(field->worldSize().y, 19.2f);
}

TEST_F(ArtAssets, ThePlayFieldsLooksShareTheViewAndAreEachTheirOwn) {
    const auto first = Resources::Load<Sprite>(ArtPaths::playFieldBackground);
    ASSERT_NE(first, nullptr);
    std::vector<std::shared_ptr<Image>> looks;
    for (std::string_view path : ArtPaths::playFieldBackgrounds) {
        SCOPED_TRACE(path);
        const auto look = Resources::Load<Sprite>(path);
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->worldSize(), first->worldSize()) << "the camera fits the view to the first one";
        EXPECT_EQ(look->image()->width(), first->image()->width());
        EXPECT_EQ(look->image()->height(), first->image()->height());
        looks.push_back(look->image());
    }
    EXPECT_GE(looks.size(), 4u);
    constexpr float kVisiblyDifferent = 0.1f;
    for (std::size_t a = 0; a < looks.size(); ++a)
        for (std::size_t b = a + 1; b < looks.size(); ++b)
            EXPECT_GT(Difference(*looks[a], *looks[b]), kVisiblyDifferent)
                << ArtPaths::playFieldBackgrounds[a] << " and " << ArtPaths::playFieldBackgrounds[b];
}

TEST_F(ArtAssets, BrazilsWhiteBandStaysOnTheGlobe) {
    const auto flag = content::art::Flags::Make(game::save::Country::BRASIL);
    // The globe is centred on the cloth, a quarter of the cloth's height in radius.
    const float centreX = content::art::Flags::kWidth / 2.0f, centreY = content::art::Flags::kHeight / 2.0f;
    const float globeRadius = 0.25f * (content::art::Flags::kHeight - 10);
    int onGlobe = 0;
    for (int y = 0; y < flag->height(); ++y)
        for (int x = 0; x < flag->width(); ++x) {
            const Color c = Image::Unpack(flag->At(x, y));
            if (c.a < 0.9f || c.r < 0.9f || c.g < 0.9f || c.b < 0.9f) continue;  // not the band's white
            const float distance = std::hypot(x + 0.5f - centreX, y + 0.5f - centreY);
            EXPECT_LE(distance, globeRadius + 1) << "white at " << x << "," << y;
            ++onGlobe;
        }
    EXPECT_GT(onGlobe, 20) << "the band is drawn";
}

TEST_F(ArtAssets, TheThirtyAvatarsAreDistinct) {
    std::vector<std::shared_ptr<Image>> avatars;
    for (int skin = 1; skin <= game::rules::GameConstant::totalSkin; ++skin)
        avatars.push_back(Resources::Load<Sprite>(ArtPaths::Avatar(skin))->image());
    constexpr float kVisiblyDifferent = 0.02f;
    for (std::size_t a = 0; a < avatars.size(); ++a)
        for (std::size_t b = a + 1; b < avatars.size(); ++b)
            EXPECT_GT(Difference(*avatars[a], *avatars[b]), kVisiblyDifferent)
                << "lv_" << a + 1 << " and lv_" << b + 1;
}

TEST_F(ArtAssets, TheMultiplierBarChangesColourAtTheZoneEdges) {
    const auto bar = Resources::Load<Sprite>(ArtPaths::multiplierBar)->image();
    const int centre = bar->width() / 2, row = bar->height() - 26;  // below the labels
    constexpr int kStep = 4;
    auto colourAt = [&](float fromCentre) { return bar->At(centre + static_cast<int>(fromCentre), row); };
    using game::ui::MultiplierZones;
    for (float edge : {MultiplierZones::kEdge5, MultiplierZones::kEdge4, MultiplierZones::kEdge3}) {
        SCOPED_TRACE(edge);
        for (float side : {-1.0f, 1.0f}) {
            EXPECT_NE(colourAt(side * (edge - kStep)), colourAt(side * (edge + kStep)));
            EXPECT_EQ(colourAt(side * (edge - kStep)), colourAt(side * (edge - 2 * kStep)));
        }
        EXPECT_EQ(colourAt(edge + kStep), colourAt(-edge - kStep));
    }
}

// `image` at half its size, each 2 × 2 block averaged (its colours weighted by their opacity).
std::unique_ptr<Image> Halved(const Image& image) {
    auto halved = std::make_unique<Image>(image.width() / 2, image.height() / 2);
    Image& half = *halved;
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            Color sum{0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const Color c = Image::Unpack(image.At(2 * x + dx, 2 * y + dy));
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            half.At(x, y) = Image::Pack(sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4}
                                                  : Color::Clear());
        }
    return halved;
}

// The page's largest icon draws the avatar at more pixels than the game's sprite has.
TEST(ArtAssetsAtOtherSizes, AnAvatarDrawnLargerIsTheSamePicture) {
    using content::art::Avatars;
    const auto large = Avatars::Make(7, 2 * Avatars::kSize);
    ASSERT_EQ(large->width(), 2 * Avatars::kSize);
    ASSERT_EQ(large->height(), 2 * Avatars::kSize);
    const auto halved = Halved(*large);
    constexpr float kSamePicture = 0.01f, kVisiblyDifferent = 0.02f;
    EXPECT_LT(Difference(*Avatars::Make(7), *halved), kSamePicture);
    EXPECT_GT(Difference(*Avatars::Make(8), *halved), kVisiblyDifferent) << "the comparison tells looks apart";
}

TEST(ArtAssetsMadeTwice, GiveTheSamePixels) {
    // One of each kind of maker: shapes, letters, scattered decorations, portraits, transforms.
    const std::vector<std::string> paths{ArtPaths::BoosterIcon(game::rules::BoosterType::Chest),
                                         ArtPaths::Flag(game::save::Country::KOREA),
                                         ArtPaths::Avatar(30),
                                         std::string(ArtPaths::multiplierBar),
                                         std::string(ArtPaths::playFieldBackground),
                                         std::string(ArtPaths::tutorialHand),
                                         ArtPaths::KillEffectFrame(2),
                                         ArtPaths::ConfettiPiece(3)};
    std::map<std::string, std::vector<std::uint32_t>> first;
    Resources::ClearRegistrations();
    content::art::RegisterArt();
    for (const std::string& path : paths) first[path] = Pixels(*Resources::Load<Sprite>(path)->image());
    Resources::ClearRegistrations();
    content::art::RegisterArt();
    for (const std::string& path : paths)
        EXPECT_EQ(Pixels(*Resources::Load<Sprite>(path)->image()), first[path]) << path;
    Resources::ClearRegistrations();
}

}  // namespace
