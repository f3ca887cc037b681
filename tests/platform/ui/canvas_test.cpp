// What a canvas draws and in which order: the tree walk, images and their fill, group opacity,
// clipping, and text labels with their rich-text subset.
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_text.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using Kind = DrawCall::Kind;

std::shared_ptr<Sprite> MakeSprite(int width, int height) {
    return std::make_shared<Sprite>(std::make_shared<platform::Image>(width, height));
}

using CanvasDrawTest = UiFixture;

TEST_F(CanvasDrawTest, DrawsDepthFirstInChildOrderSkippingWhatIsOff) {
    UIImage* a = Image("A", nullptr, Centered({0, 0}, {10, 10}));
    Image("A/B", &a->gameObject(), Centered({0, 0}, {20, 20}));
    UIImage* hidden = Image("C", nullptr, Centered({0, 0}, {30, 30}));
    Image("C/Child", &hidden->gameObject(), Centered({0, 0}, {35, 35}));
    hidden->gameObject().SetActive(false);
    UIImage* off = Image("D", nullptr, Centered({0, 0}, {40, 40}));
    off->SetEnabled(false);
    Image("E", nullptr, Centered({0, 0}, {50, 50}));

    std::vector<float> widths;
    for (const DrawCall& call : Draw()) widths.push_back(std::round(call.rect.width));
    EXPECT_EQ(widths, (std::vector<float>{10, 20, 50}));
}

TEST_F(CanvasDrawTest, ANestedCanvasDrawsItsOwnSubtree) {
    UIImage* popup = Image("Popup", nullptr, Centered({0, 0}, {10, 10}));
    auto* inner = popup->gameObject().AddComponent<Canvas>();
    Image("Popup/Body", &popup->gameObject(), Centered({0, 0}, {20, 20}));
    Image("Other", nullptr, Centered({0, 0}, {30, 30}));

    ASSERT_EQ(Draw().size(), 1u);
    RecordingPainter painter;
    inner->Render(painter);
    ASSERT_EQ(painter.calls.size(), 2u);
    EXPECT_NEAR(painter.calls[1].rect.width, 20, 1e-3);
}

struct FillCase {
    UIImage::FillOrigin origin;
    float amount;
    float from, to;
};

class ImageFillTest : public UiFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, DrawsThePartOfTheSpriteTheFillAmountShows) {
    UIImage* bar = Image("Bar", nullptr, Centered({0, 0}, {200, 20}));
    bar->sprite = MakeSprite(20, 2);
    bar->type = UIImage::Type::Filled;
    bar->fillOrigin = GetParam().origin;
    bar->SetFillAmount(GetParam().amount);
    const auto calls = Draw();
    if (GetParam().amount <= 0) {
        EXPECT_TRUE(calls.empty());
        return;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, Kind::SpritePart);
    EXPECT_TRUE(RectsNear(calls[0].rect, platform::Rect{440, 950, 200, 20}));
    EXPECT_FLOAT_EQ(calls[0].fromX, GetParam().from);
    EXPECT_FLOAT_EQ(calls[0].toX, GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Fills, ImageFillTest,
                         ::testing::Values(FillCase{UIImage::FillOrigin::Left, 0.3f, 0, 0.3f},
                                           FillCase{UIImage::FillOrigin::Right, 0.3f, 0.7f, 1},
                                           FillCase{UIImage::FillOrigin::Left, 1.5f, 0, 1},  // kept to 0..1
                                           FillCase{UIImage::FillOrigin::Left, 0, 0, 0}));

TEST_F(CanvasDrawTest, AFilledImageWithoutSpriteFillsPartOfItsRectangle) {
    UIImage* bar = Image("Bar", nullptr, Centered({0, 0}, {200, 20}));
    bar->type = UIImage::Type::Filled;
    bar->SetFillAmount(0.25f);
    const auto calls = Draw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, Kind::FillRect);
    EXPECT_TRUE(RectsNear(calls[0].rect, platform::Rect{440, 950, 50, 20}));
}

TEST_F(CanvasDrawTest, PreserveAspectFitsTheSpriteInside) {
    UIImage* flag = Image("Flag", nullptr, Centered({0, 0}, {100, 100}));
    flag->sprite = MakeSprite(200, 100);
    flag->preserveAspect = true;
    const auto calls = Draw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(RectsNear(calls[0].rect, platform::Rect{490, 935, 100, 50}));
}

TEST_F(CanvasDrawTest, GroupAlphasMultiplyDownTheTree) {
    RectTransform* outer = Rect("Outer", nullptr);
    outer->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform* inner = Rect("Inner", &outer->gameObject());
    auto* innerGroup = inner->gameObject().AddComponent<CanvasGroup>();
    innerGroup->alpha = 0.5f;
    UIImage* icon = Image("Icon", &inner->gameObject());
    icon->color = Color::White().WithAlpha(0.8f);

    auto calls = Draw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0].color.a, 0.2f);

    innerGroup->alpha = 0;
    EXPECT_TRUE(Draw().empty());
    innerGroup->SetEnabled(false);  // a disabled group has no effect
    ASSERT_EQ(Draw().size(), 1u);
}

TEST_F(CanvasDrawTest, MasksClipTheirSubtreeToTheOverlap) {
    RectTransform* view = Rect("View", nullptr, Centered({0, 0}, {400, 400}));
    view->gameObject().AddComponent<RectMask>();
    RectTransform* inner = Rect("Inner", &view->gameObject(), Centered({150, 0}, {200, 200}));
    inner->gameObject().AddComponent<RectMask>();
    Image("Row", &inner->gameObject(), Centered({0, 0}, {50, 50}));
    Image("After", nullptr, Centered({0, 0}, {60, 60}));

    const auto calls = Draw();
    ASSERT_EQ(calls.size(), 2u);
    // The view spans x 340..740, the inner mask 590..790: they meet over 590..740.
    ASSERT_TRUE(calls[0].clip.has_value());
    EXPECT_TRUE(RectsNear(*calls[0].clip, platform::Rect{590, 860, 150, 200}));
    EXPECT_FALSE(calls[1].clip.has_value());
}

// --- text -----------------------------------------------------------------------------------

class TextDrawTest : public UiFixture {
protected:
    UIText* Label(const std::string& text, Vector2 size, TextAnchor alignment = TextAnchor::MiddleCenter) {
        auto* label = Rect("Label", nullptr, Centered({0, 0}, size))->gameObject().AddComponent<UIText>();
        label->SetText(text);
        label->fontSize = 20;
        label->alignment = alignment;
        return label;
    }
    static std::vector<std::string> Texts(const std::vector<DrawCall>& calls) {
        std::vector<std::string> texts;
        for (const DrawCall& c : calls) texts.push_back(c.text);
        return texts;
    }
};

TEST_F(TextDrawTest, RichTextSizesArePartsOfTheLabelsSize) {
    Label("<size=65%>x<size=100%>12", {400, 100});
    const auto calls = Draw();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, "x");
    EXPECT_FLOAT_EQ(calls[0].pixelSize, 13);
    EXPECT_EQ(calls[1].text, "12");
    EXPECT_FLOAT_EQ(calls[1].pixelSize, 20);
    // One line, centred: 6.5 + 20 pixels wide around x = 540, the second part after the first.
    EXPECT_FLOAT_EQ(calls[0].rect.x, 540 - 26.5f / 2);
    EXPECT_FLOAT_EQ(calls[1].rect.x, calls[0].rect.x + 6.5f);
}

TEST_F(TextDrawTest, TheTextIsLaidOutAgainOnlyWhenItOrHowItIsDrawnChanges) {
    UIText* label = Label("<color=red>Lv</color> 3", {400, 100});
    RecordingPainter painter;
    // Draws once more and tells whether that drawing had to lay the text out.
    const auto redraw = [&] {
        painter.calls.clear();
        painter.measureCalls = 0;
        canvas->Render(painter);
        return painter.measureCalls > 0;
    };
    EXPECT_TRUE(redraw());
    EXPECT_FALSE(redraw());
    label->SetText("<color=red>Lv</color> 3");
    EXPECT_FALSE(redraw());

    label->SetText("<size=50%>Lv</size> 4");
    EXPECT_TRUE(redraw());
    ASSERT_EQ(Texts(painter.calls), (std::vector<std::string>{"Lv", " 4"}));
    EXPECT_FLOAT_EQ(painter.calls[0].pixelSize, 10);
    EXPECT_EQ(painter.calls[0].color, label->color);

    label->fontSize = 40;
    EXPECT_TRUE(redraw());
    EXPECT_FLOAT_EQ(painter.calls[0].pixelSize, 20);

    // Too narrow for both words: the second goes to a line of its own.
    label->rectTransform().SetSizeDelta({25, 100});
    EXPECT_TRUE(redraw());
    ASSERT_GE(painter.calls.size(), 2u);
    EXPECT_GT(painter.calls.front().rect.y, painter.calls.back().rect.y);
    EXPECT_EQ(painter.calls.back().text, "4");
}

TEST_F(TextDrawTest, AlignmentPlacesTheLinesInTheRectangle) {
    // The rectangle spans x 340..740 and y 910..1010; "abcd" is 40 pixels wide, its line 23 high.
    struct Case {
        TextAnchor alignment;
        float x, y;
    };
    for (const Case& c :
         {Case{TextAnchor::UpperLeft, 340, 1010 - 11.5f}, Case{TextAnchor::MiddleCenter, 520, 960},
          Case{TextAnchor::LowerRight, 700, 910 + 11.5f}}) {
        UIText* label = Label("abcd", {400, 100}, c.alignment);
        const auto calls = Draw();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_FLOAT_EQ(calls[0].rect.x, c.x);
        EXPECT_FLOAT_EQ(calls[0].rect.y, c.y);
        GameObject::Destroy(&label->gameObject());
        Step();
    }
}

TEST_F(TextDrawTest, WrapsBetweenWordsAndAtLineBreaks) {
    // 10 pixels a character: 95 pixels hold "Check " but not "Check your".
    Label("Check your internet\nand try again", {95, 200}, TextAnchor::UpperLeft);
    const auto calls = Draw();
    EXPECT_EQ(Texts(calls), (std::vector<std::string>{"Check", "your", "internet", "and try", "again"}));
    for (std::size_t i = 1; i < calls.size(); ++i) EXPECT_LT(calls[i].rect.y, calls[i - 1].rect.y);
}

TEST_F(TextDrawTest, ColourTagsAndTheLabelsOpacity) {
    UIText* label = Label("<color=red>Lv</color> 7", {400, 100});
    label->color = Color::White().WithAlpha(0.5f);
    const auto calls = Draw();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].color, (Color{1, 0, 0, 0.5f}));  // a tagged part fades with the label
    EXPECT_EQ(calls[1].color, (Color{1, 1, 1, 0.5f}));
}

// A label keeps its layout's storage from one text to the next: whatever it showed before, it draws
// each text exactly as a fresh label does (no line or piece left over from a longer text).
TEST_F(TextDrawTest, ALabelLaidOutAgainDrawsAsAFreshOne) {
    std::vector<std::string> texts{"Check your internet\nand try again", "x", "", "one\n\ntwo",
                                   "<size=65%>x<size=100%>12", "a  b   c  wordtoolongforit d",
                                   "<color=red>Lv</color> 3 and <size=50%>more</size> words", "\n"};
    for (const bool rich : {true, false}) {
        SCOPED_TRACE(rich ? "rich" : "plain");
        UIText* reused = Label("", {95, 200}, TextAnchor::UpperLeft);
        reused->richText = rich;
        for (int pass = 0; pass < 2; ++pass) {
            for (const std::string& text : texts) {
                SCOPED_TRACE(text);
                UIText* fresh = Label(text, {95, 200}, TextAnchor::UpperLeft);
                fresh->richText = rich;
                reused->SetEnabled(false);
                const auto want = Draw();
                fresh->SetEnabled(false);
                reused->SetEnabled(true);
                reused->SetText(text);
                const auto got = Draw();
                ASSERT_EQ(Texts(got), Texts(want));
                for (std::size_t i = 0; i < got.size(); ++i) {
                    EXPECT_EQ(got[i].rect.x, want[i].rect.x);
                    EXPECT_EQ(got[i].rect.y, want[i].rect.y);
                    EXPECT_EQ(got[i].pixelSize, want[i].pixelSize);
                    EXPECT_EQ(got[i].color, want[i].color);
                }
                GameObject::Destroy(&fresh->gameObject());
                Step();
            }
            std::reverse(texts.begin(), texts.end());
        }
    }
}

// 10 pixels a byte at size 20, so the 3-byte ellipsis is 30 wide.
TEST_F(TextDrawTest, ACutLabelIsOneLineCutToItsWidthWithAnEllipsis) {
    struct Case {
        const char* text;
        float width;
        TextOverflow overflow;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {"Alexander the Great", 100, TextOverflow::EllipsisEnd, {"Alexand\u2026"}},
        {"Alexander the Great", 100, TextOverflow::EllipsisStart, {"\u2026e Great"}},
        {"Ann the Great", 110, TextOverflow::EllipsisEnd, {"Ann the\u2026"}},  // no space before the cut
        {"Bo", 100, TextOverflow::EllipsisEnd, {"Bo"}},
        // Cut between characters, never inside one (two bytes each here).
        {"\u0416\u0416\u0416\u0416", 60, TextOverflow::EllipsisEnd, {"\u0416\u2026"}},
        {"\u0416\u0416\u0416\u0417", 60, TextOverflow::EllipsisStart, {"\u2026\u0417"}},
        {"Ann\nLee", 100, TextOverflow::EllipsisEnd, {"Ann Lee"}},  // one line, never below the rectangle
        {"<color=red>Red</color>Blue", 60, TextOverflow::EllipsisEnd, {"Red\u2026"}},
        {"<color=red>Red</color>Blue", 60, TextOverflow::EllipsisStart, {"\u2026lue"}},
        {"Alexander the Great", 100, TextOverflow::RunOver, {"Alexander", "the Great"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UIText* label = Label(c.text, {c.width, 100});
        label->overflow = c.overflow;
        const auto calls = Draw();
        EXPECT_EQ(Texts(calls), c.drawn);
        float width = 0;
        for (const DrawCall& call : calls)
            if (call.rect.y == calls.front().rect.y) width += static_cast<float>(call.text.size()) * 10;
        if (c.overflow != TextOverflow::RunOver) {
            EXPECT_LE(width, c.width);
        }
        GameObject::Destroy(&label->gameObject());
        Step();
    }
}

// An animation that grows or shrinks a label draws the same lines larger or smaller.
TEST_F(TextDrawTest, AScaledLabelKeepsItsLines) {
    UIText* label = Label("Check your internet and try again", {200, 200});
    const std::vector<std::string> resting = Texts(Draw());
    ASSERT_GT(resting.size(), 1u);
    for (const float scale : {0.03f, 0.5f, 1.7f}) {
        SCOPED_TRACE(scale);
        label->transform().SetLocalScale({scale, scale, 1});
        const auto calls = Draw();
        EXPECT_EQ(Texts(calls), resting);
        EXPECT_NEAR(calls.front().pixelSize, 20 * scale, 1e-3f);
    }
}

TEST_F(TextDrawTest, PlainTextShowsTagsAsTypedAndStillBreaksLines) {
    UIText* label = Label("<b>Zed\nAnn", {400, 100});
    label->richText = false;
    EXPECT_EQ(Texts(Draw()), (std::vector<std::string>{"<b>Zed", "Ann"}));
}

}  // namespace
}  // namespace ui_test
