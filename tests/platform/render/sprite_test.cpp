#include "platform/render/sprite.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <thread>

#include "platform/backend/headless/surface_painter.h"

namespace {

using platform::Color;
using platform::Image;
using platform::Sprite;

constexpr int kWidth = 40, kHeight = 30;
const std::uint32_t kInk = Image::Pack(Color::Hex(0x3366CC));

// An image whose drawing counts its calls and inks one pixel; `pause` widens the moment it draws.
std::shared_ptr<Image> Counted(std::atomic<int>& draws, std::chrono::milliseconds pause = {}) {
    return std::make_shared<Image>(kWidth, kHeight, [&draws, pause](Image& image) {
        ++draws;
        std::this_thread::sleep_for(pause);
        image.At(3, 2) = kInk;
    });
}

TEST(DrawnImageTest, ItsSizeIsKnownWithoutDrawingIt) {
    std::atomic<int> draws = 0;
    const auto sprite = std::make_shared<Sprite>(Counted(draws), 10.0f);
    EXPECT_EQ(sprite->image()->width(), kWidth);
    EXPECT_EQ(sprite->image()->height(), kHeight);
    EXPECT_FLOAT_EQ(sprite->worldSize().x, 4);
    EXPECT_FLOAT_EQ(sprite->worldSize().y, 3);
    EXPECT_TRUE(sprite->image()->hasPixels());
    EXPECT_FALSE(sprite->image()->isDrawn());
    EXPECT_FALSE(sprite->IsReady());
    EXPECT_EQ(draws, 0);
}

TEST(DrawnImageTest, EveryWayOfReadingDrawsThePixelsOnceAtTheFirstRead) {
    const struct {
        const char* read;
        std::uint32_t (*pixel)(Image&);
    } reads[] = {
        {"At", [](Image& image) { return image.At(3, 2); }},
        {"At, const", [](Image& image) { return static_cast<const Image&>(image).At(3, 2); }},
        {"data", [](Image& image) { return image.data()[2 * kWidth + 3]; }},
        {"Draw, then At",
         [](Image& image) {
             image.Draw();
             return image.At(3, 2);
         }},
    };
    for (const auto& read : reads) {
        SCOPED_TRACE(read.read);
        std::atomic<int> draws = 0;
        const auto image = Counted(draws);
        EXPECT_EQ(read.pixel(*image), kInk);
        EXPECT_TRUE(image->isDrawn());
        EXPECT_EQ(read.pixel(*image), kInk);
        EXPECT_EQ(image->At(0, 0), 0u) << "the rest starts transparent";
        EXPECT_EQ(draws, 1);
    }
}

TEST(DrawnImageTest, TwoThreadsReadingAtOnceDrawItOnceAndBothSeeItsPixels) {
    for (int trial = 0; trial < 20; ++trial) {
        std::atomic<int> draws = 0;
        const auto image = Counted(draws, std::chrono::milliseconds(2));
        std::latch start(2);
        std::uint32_t seenByWorker = 0;
        std::thread worker([&] {
            start.arrive_and_wait();
            image->Draw();
            seenByWorker = image->At(3, 2);
        });
        start.arrive_and_wait();
        const std::uint32_t seenHere = image->At(3, 2);
        worker.join();
        EXPECT_EQ(seenHere, kInk);
        EXPECT_EQ(seenByWorker, kInk);
        EXPECT_EQ(draws, 1);
    }
}

TEST(DrawnImageTest, ADrawingThatFailsLeavesItUndrawnForTheNextRead) {
    int attempts = 0;
    Image image(kWidth, kHeight, [&attempts](Image& canvas) {
        if (++attempts == 1) throw std::runtime_error("stopped");
        canvas.At(3, 2) = kInk;
    });
    EXPECT_THROW(image.Draw(), std::runtime_error);
    EXPECT_FALSE(image.isDrawn());
    EXPECT_EQ(image.At(3, 2), kInk);
    EXPECT_EQ(attempts, 2);
}

TEST(DrawnImageTest, AnImageReleasedBeforeAnyReadIsNeverDrawn) {
    std::atomic<int> draws = 0;
    const auto image = Counted(draws);
    const std::uint64_t version = image->version();
    image->ReleasePixels();
    EXPECT_FALSE(image->hasPixels());
    EXPECT_EQ(image->width(), kWidth);
    EXPECT_EQ(image->version(), version);
    image->Draw();
    EXPECT_EQ(draws, 0);
}

TEST(DrawnImageTest, AnUndrawnImageDrawsTheSamePixelsAgainAtItsNextRead) {
    std::atomic<int> draws = 0;
    const auto image = Counted(draws);
    image->Draw();
    image->Undraw();
    EXPECT_FALSE(image->isDrawn());
    EXPECT_TRUE(image->hasPixels());
    EXPECT_EQ(image->At(3, 2), kInk);
    EXPECT_EQ(draws, 2);

    Image plain(kWidth, kHeight);  // no drawing to draw it again: its pixels stay
    plain.At(3, 2) = kInk;
    plain.Undraw();
    EXPECT_EQ(plain.At(3, 2), kInk);
    image->ReleasePixels();
    image->Undraw();
    EXPECT_FALSE(image->hasPixels());
    EXPECT_EQ(draws, 2);
}

TEST(DrawnImageTest, APainterShowsTheSamePixelsAsForAnImageDrawnAtOnce) {
    auto paint = [](Image& image) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                image.At(x, y) = Image::Pack(x < kWidth / 2 ? Color::Hex(0xCC3322) : Color::Hex(0x22AA44));
    };
    auto eager = std::make_shared<Image>(kWidth, kHeight);
    paint(*eager);
    const auto drawnLater = std::make_shared<Image>(kWidth, kHeight, paint);
    auto capture = [](const std::shared_ptr<Image>& image) {
        platform::headless::SurfacePainter surface(kWidth, kHeight);
        surface.painter().DrawSprite(Sprite(image), {0, 0, kWidth, kHeight}, Color::White());
        return surface.ReadPixels();
    };
    const platform::RgbImage expected = capture(eager), seen = capture(drawnLater);
    ASSERT_EQ(seen.pixels.size(), expected.pixels.size());
    EXPECT_EQ(seen.pixels, expected.pixels);
    EXPECT_TRUE(drawnLater->isDrawn());
}

}  // namespace
