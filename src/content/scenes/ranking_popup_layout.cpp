#include "content/scenes/ranking_popup_layout.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/art/art_paths.h"
#include "content/art/panels.h"
#include "content/scenes/scene_kit.h"
#include "platform/core/object.h"
#include "platform/core/object_template.h"
#include "platform/core/resources.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "rules/game_constant.h"
#include "save/country.h"
#include "ui/leaderboard/confetti_shower.h"
#include "ui/leaderboard/country_view.h"
#include "ui/leaderboard/rank_view.h"
#include "ui/leaderboard/ranking_popup.h"

namespace content::scenes {
namespace {
using art::ArtPaths;
using game::ui::RankingPopup;
using namespace platform;
using namespace platform::ui;

constexpr float kRankingListWidth = 900;
constexpr float kRowHeight = RankingPopup::kRowHeight;
// Rows stand apart by the difference of the floating row's heights.
constexpr float kRankingRowSpacing = RankingPopup::kPositionYTop1 - RankingPopup::kPositionYTop2 - kRowHeight;
// Adding the row height back leaves kPositionYTop1 - kPositionYTop2, so the list's rows are as far
// apart as the floating row's first two places.
constexpr float kRowPitch = kRowHeight + kRankingRowSpacing;
// Tall enough that a row kept kRowOffset rows above the bottom is the third row (its top two
// pitches down) of a view scrolled to the top: the floating row's three places are then one pitch
// apart, as its heights are.
constexpr float kListHeight = kRowPitch * (RankingPopup::kRowOffset + 2);
// The floating row's anchor, so that its anchored heights are the list row's centre at each place.
constexpr float kFloatingAnchorY =
    (kListHeight - kRowHeight / 2 - RankingPopup::kPositionYTop1) / kListHeight;
// The spacing comes from the first and second places alone; this checks that second to third is
// the same step. If the heights were changed unevenly, the floating row would miss the list's
// third row.
static_assert(RankingPopup::kPositionYTop2 - RankingPopup::kPositionYOther == kRowPitch);

constexpr Color kDimColor{0.05f, 0.03f, 0.12f, 0.72f};
constexpr Color kRowInk = Color::Hex(0x2A1E4A);
constexpr Color kTitleColor = Color::White();
constexpr float kTitleFontSize = 72;
constexpr float kPickerFontSize = 46;
constexpr float kRankFontSize = 44;
constexpr float kNameFontSize = 42;
constexpr float kScoreFontSize = 44;
constexpr int kConfettiCount = 28;

constexpr RectLayout kPanelLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {1000, 1240}};
constexpr RectLayout kHeaderLayout{
    {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, art::Panels::kHeader.AsVector()};
constexpr RectLayout kTitleLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 16}, {-120, -40}};
constexpr RectLayout kCloseLayout{{1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {150, 150}};
// The picker covers 120 to 230 below the panel's top and the list starts at 250, a gap of 20. The
// panel is 1240 high, so the list has 990 at most before it runs out of the bottom.
constexpr RectLayout kPickerLayout{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -120}, {kRankingListWidth, 110}};
constexpr RectLayout kPickerLabelLayout{{0, 0}, {0, 1}, {0, 0.5f}, {10, 0}, {330, 0}};
constexpr RectLayout kLeftArrowLayout{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {420, 0}, {100, 100}};
constexpr RectLayout kPickerFlagLayout{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {570, 0}, {150, 100}};
constexpr RectLayout kRightArrowLayout{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {720, 0}, {100, 100}};
constexpr RectLayout kListLayout{
    {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -250}, {kRankingListWidth, kListHeight}};
constexpr RectLayout kContentLayout{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}};
// The anchor makes the heights work out: at kPositionYTop1 the row's centre is kListHeight -
// kRowHeight / 2 above the list's bottom, which is the centre of the first row of a list scrolled
// to the top. The row starts at kPositionYOther, two pitches lower.
constexpr RectLayout kFloatingRowLayout{{0, kFloatingAnchorY},
                                        {1, kFloatingAnchorY},
                                        {0.5f, 0.5f},
                                        {0, RankingPopup::kPositionYOther},
                                        {0, kRowHeight}};
constexpr RectLayout kConfettiLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
constexpr RectLayout kConfettiPieceLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {36, 36}};

// The row's parts, from the left edge of the row; the score from its right edge, the name filling
// what lies between the flag and the score.
constexpr float kNameLeft = 392, kScoreRightInset = 28, kScoreWidth = 210, kNameToScoreGap = 12;
constexpr RectLayout kAvatarLayout{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {96, 96}};
constexpr RectLayout kRankLayout{{0, 0}, {0, 1}, {0, 0.5f}, {120, 0}, {170, 0}};
constexpr RectLayout kFlagLayout{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {292, 0}, {84, 56}};
constexpr float kNameRightInset = kScoreRightInset + kScoreWidth + kNameToScoreGap;
constexpr RectLayout kNameLayout{
    {0, 0}, {1, 1}, {0, 0.5f}, {kNameLeft, 0}, {-kNameLeft - kNameRightInset, 0}};
constexpr RectLayout kScoreLayout{{1, 0}, {1, 1}, {1, 0.5f}, {-kScoreRightInset, 0}, {kScoreWidth, 0}};

std::shared_ptr<Sprite> Art(std::string_view path) {
    return Resources::Load<Sprite>(path);
}

UIText* RowLabel(const char* name, GameObject* row, float size, TextAnchor alignment,
                 const RectLayout& layout) {
    UIText* label = MakeLabel(name, row, "", size, layout);
    label->alignment = alignment;
    label->color = kRowInk;
    label->richText = false;  // names are shown as written
    label->wrap = false;
    return label;
}

// One row of the board, for the list's template and the floating copy alike.
GameObject* BuildRankRow(GameObject* parent) {
    RectTransform* rect =
        RectTransform::Create("Row", parent, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kRowHeight}});
    GameObject* row = &rect->gameObject();
    auto* panel = row->AddComponent<UIImage>();
    panel->raycastTarget = false;
    auto* view = row->AddComponent<game::ui::RankView>();
    view->panel = panel->RefAs<UIImage>();
    view->top1Panel = Art(ArtPaths::rankTop1Panel);
    view->top2Panel = Art(ArtPaths::rankTop2Panel);
    view->top3Panel = Art(ArtPaths::rankTop3Panel);
    view->youPanel = Art(ArtPaths::rankYouPanel);
    view->defaultPanel = Art(ArtPaths::rankDefaultPanel);
    panel->sprite = view->defaultPanel;

    UIImage* avatar = MakeImage("Avatar", row, ArtPaths::Avatar(1), kAvatarLayout);
    avatar->raycastTarget = false;
    view->avatar = avatar->RefAs<UIImage>();
    UIText* rank = RowLabel("Rank", row, kRankFontSize, TextAnchor::MiddleLeft, kRankLayout);
    rank->bold = true;
    view->stt = rank->RefAs<UIText>();
    UIImage* flag = MakeImage("Flag", row, ArtPaths::Flag(game::save::Country::VN), kFlagLayout);
    flag->raycastTarget = false;
    view->flagUI = flag->RefAs<UIImage>();
    UIText* name = RowLabel("Name", row, kNameFontSize, TextAnchor::MiddleLeft, kNameLayout);
    name->overflow = TextOverflow::EllipsisEnd;  // a name of any length stays on its line, before the score
    view->namePlayer = name->RefAs<UIText>();
    UIText* score = RowLabel("Score", row, kScoreFontSize, TextAnchor::MiddleRight, kScoreLayout);
    score->bold = true;
    view->txtScore = score->RefAs<UIText>();
    return row;
}

std::vector<std::shared_ptr<Sprite>> FlagSprites() {
    std::vector<std::shared_ptr<Sprite>> flags(game::save::kCountryNames.size());
    // Slots are indexed by the country's number, not by the order of the names. The numbers must
    // therefore run from 0 without gaps: with three names, 0 to 2 fit, and a country numbered 3
    // would make at() throw.
    for (const auto& [country, name] : game::save::kCountryNames)
        flags.at(static_cast<std::size_t>(country)) = Art(ArtPaths::Flag(country));
    return flags;
}

std::vector<std::shared_ptr<Sprite>> AvatarSprites() {
    std::vector<std::shared_ptr<Sprite>> avatars;
    // Skins count from 1 and the vector from 0, so skin 1 is at index 0 and the last skin at
    // totalSkin - 1.
    for (int skin = 1; skin <= game::rules::GameConstant::totalSkin; ++skin)
        avatars.push_back(Art(ArtPaths::Avatar(skin)));
    return avatars;
}

// A button of the popup whose behaviour plays its own sound.
Button* QuietButton(std::string_view name, GameObject* parent, std::string_view sprite,
                    const RectLayout& layout) {
    UIImage* image = MakeImage(std::string(name), parent, sprite, layout);
    return AddButton(*image);
}

void BuildCountryPicker(GameObject* panel, RankingPopup& popup,
                        const std::vector<std::shared_ptr<Sprite>>& flags) {
    GameObject* picker = &RectTransform::Create("CountryPicker", panel, kPickerLayout)->gameObject();
    UIText* label = MakeLabel("Label", picker, "Your flag", kPickerFontSize, kPickerLabelLayout);
    label->alignment = TextAnchor::MiddleLeft;
    label->color = kRowInk;
    label->bold = true;
    Button* left = QuietButton(kRankingFlagLeftButton, picker, ArtPaths::leftButton, kLeftArrowLayout);
    UIImage* flag = MakeImage("Flag", picker, ArtPaths::Flag(game::save::Country::VN), kPickerFlagLayout);
    flag->raycastTarget = false;
    Button* right = QuietButton(kRankingFlagRightButton, picker, ArtPaths::rightButton, kRightArrowLayout);

    auto* view = picker->AddComponent<game::ui::CountryView>();
    view->flag = flag->RefAs<UIImage>();
    view->leftBtn = left->RefAs<Button>();
    view->rightBtn = right->RefAs<Button>();
    view->flags = flags;
    for (auto [button, step] : {std::pair{left, -1}, std::pair{right, 1}})
        button->onClick.AddListener(
            [view = view->RefAs<game::ui::CountryView>(), popup = popup.RefAs<RankingPopup>(), step = step] {
                if (view) view->OnClickNewCountry(step);
                if (popup) popup->RefreshPlayerRow();
            });
}

RecyclingList* BuildList(GameObject* panel, RankingPopup& popup) {
    RectTransform* area = RectTransform::Create("List", panel, kListLayout);
    auto* scroll = area->gameObject().AddComponent<ScrollRect>();
    scroll->SetContent(RectTransform::Create("Content", &area->gameObject(), kContentLayout));
    auto* list = area->gameObject().AddComponent<RecyclingList>();
    // Must be the spacing that kRowPitch is built from, or the floating row's places no longer
    // fall on list rows.
    list->spacing = kRankingRowSpacing;
    popup.listScroller = list->RefAs<RecyclingList>();
    popup.scrollRect = scroll->RefAs<ScrollRect>();
    popup.view = std::make_shared<ObjectTemplate>("RankRow", &BuildRankRow);
    return list;
}

// The holder has the list's layout but sits beside it on the panel, so the row shares the list's
// coordinates without scrolling with its content. It is built after the list and so draws over it.
void BuildFloatingRow(GameObject* panel, RankingPopup& popup) {
    GameObject* holder = &RectTransform::Create("FloatingRowHolder", panel, kListLayout)->gameObject();
    GameObject* row = BuildRankRow(holder);
    RectTransform::Of(*row).SetLayout(kFloatingRowLayout);
    row->transform().SetLocalScale(
        {RankingPopup::kFloatingRowRestScale, RankingPopup::kFloatingRowRestScale, 1});
    row->SetName("FloatingRow");
    row->SetActive(false);
    popup.userRankView = row->GetComponent<game::ui::RankView>()->RefAs<game::ui::RankView>();
}

void BuildConfetti(GameObject* content, RankingPopup& popup) {
    GameObject* confetti = &RectTransform::Create("Confetti", content, kConfettiLayout)->gameObject();
    // Pieces go through the pictures in turn: with 5 pictures, for example, piece 7 would take
    // picture 7 % 5 = 2. They are all laid out at the centre of the content.
    for (int i = 0; i < kConfettiCount; ++i)
        MakeImage("Piece", confetti, ArtPaths::ConfettiPiece(i % ArtPaths::kConfettiPieces),
                  kConfettiPieceLayout)
            ->raycastTarget = false;
    confetti->AddComponent<game::ui::ConfettiShower>();
    confetti->SetActive(false);
    popup.effectConfeti = confetti->ref();
}

}  // namespace

// Gives paths and loads nothing. Keep it in step with the builders: a picture added to the popup
// needs its path here too.
std::vector<std::string> RankingPopupArt() {
    std::vector<std::string> paths;
    for (std::string_view path :
         {ArtPaths::popupPanel, ArtPaths::headerPanel, ArtPaths::closeButton, ArtPaths::leftButton,
          ArtPaths::rightButton, ArtPaths::rankTop1Panel, ArtPaths::rankTop2Panel, ArtPaths::rankTop3Panel,
          ArtPaths::rankYouPanel, ArtPaths::rankDefaultPanel})
        paths.emplace_back(path);
    for (const auto& [country, name] : game::save::kCountryNames) paths.push_back(ArtPaths::Flag(country));
    for (int skin = 1; skin <= game::rules::GameConstant::totalSkin; ++skin)
        paths.push_back(ArtPaths::Avatar(skin));
    for (int piece = 0; piece < ArtPaths::kConfettiPieces; ++piece)
        paths.push_back(ArtPaths::ConfettiPiece(piece));
    return paths;
}

void BuildRankingPopup(GameObject& popupLayer) {
    GameObject* root =
        &RectTransform::Create(std::string(kRankingPopupName), &popupLayer, kStretched)->gameObject();
    // The popup component sits on the root while the shown parts hang under the content, so the
    // content can be switched off and the component stays active.
    GameObject* content = &RectTransform::Create("Content", root, kStretched)->gameObject();
    // The dim takes the pointer, so nothing under the popup is pressed through it.
    MakeFullScreenImage("Dim", content, kDimColor);
    UIImage* panel = MakeImage("Panel", content, ArtPaths::popupPanel, kPanelLayout);
    panel->preserveAspect = false;
    GameObject* panelObject = &panel->gameObject();
    UIImage* header = MakeImage("Header", panelObject, ArtPaths::headerPanel, kHeaderLayout);
    header->raycastTarget = false;
    UIText* title = MakeLabel("Title", &header->gameObject(), "LEADERBOARD", kTitleFontSize, kTitleLayout);
    title->bold = true;
    title->color = kTitleColor;

    // The component must exist before the helpers run, as they store their parts in it.
    auto* popup = root->AddComponent<RankingPopup>();
    // Loaded once for both users: the popup and the picker get their own vectors, but the sprites
    // in them are shared.
    const auto flags = FlagSprites();
    popup->flags = flags;
    popup->avatars = AvatarSprites();
    BuildCountryPicker(panelObject, *popup, flags);
    BuildList(panelObject, *popup);
    BuildFloatingRow(panelObject, *popup);
    BuildConfetti(content, *popup);
    Button* close = QuietButton(kRankingCloseButton, panelObject, ArtPaths::closeButton, kCloseLayout);
    popup->SetParts(*content, root, close);
    content->SetActive(false);
}

}  // namespace content::scenes
