/*
 * Defines the weekly leaderboard's asset with its prizes, and the templates for its home button
 * and its menu. Both builders take the asset from WeeklyCup(), and the menu defines one more
 * template, for a row of the ranking. The menu component handles closing and claiming, while a
 * second component on the same root, the graphic, gets the texts, the timer and the parents for
 * the rows.
 */
#include "content/liveops/WeeklyCup.hpp"

#include "content/liveops/EventParts.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/services/Player.hpp"
#include "home/hud/BadgeMarker.hpp"
#include "home/hud/HUDButton_Play.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "liveops/leaderboard/HUDButton_LeaderBoardWeekly.hpp"
#include "liveops/leaderboard/LeaderBoardWeeklyScriptable.hpp"
#include "liveops/leaderboard/MergeMenu_LeaderBoardWeekly.hpp"
#include "liveops/ranks/LiveOpsRankItem.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "services/profile/ProfileScriptable.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"

using namespace Widgets;

namespace {

constexpr const char* kCup = "liveops/cup/cup";
constexpr Vector2 kRowSize{950, 140};

std::vector<LiveOpsRankRewardData> Prizes() {
    using enum ShopEnum;
    // The last two numbers of an entry are the first and the last rank that it covers. The four
    // entries cover 1, 2, 3 and 4 to 10, without a gap or an overlap, and the list has nothing for
    // rank 11 and below. Keep the ranges joined when changing them.
    return {
        {{{Gem, 500}, {BoosterAll, 2}, {Heart, 0, 180}}, Sprite::Named("liveops/chest_1"), 1, 1},
        {{{Gem, 300}, {BoosterAll, 1}, {Heart, 0, 120}}, Sprite::Named("liveops/chest_2"), 2, 2},
        {{{Gem, 200}, {PowerUpAll, 1}, {Heart, 0, 60}}, Sprite::Named("liveops/chest_3"), 3, 3},
        {{{Gem, 50}, {Coin, 200}}, Sprite::Named("liveops/chest_4"), 4, 10},
    };
}

void BuildButton(SceneObject& root) {
    kSideButton.ApplyTo(root);
    auto& hud = root.Add<HUDButton_LeaderBoardWeekly>();
    hud.weeklySo = WeeklyCup();
    hud.thisButton = AttachHudDisc(root, kCup, Hue::Blue);
    // Reads through thisButton, so it must follow the line that sets it.
    IconOf(*hud.thisButton).Object().SetLocalScale(1.1f);
    AddButtonStrip(root, "Cup/Button");
    hud.badgeMarker = AddBadgeMarker(root, TopRight(-20, -20, 56));
    AddBounce(hud);
}

void BuildRow(SceneObject& root) {
    auto& row = AttachRankRow(root, kRowSize, Fill(), "ui/icons/orange", TextStyles::kLight.Sized(44));
    const auto card = [](std::string metal) {
        return LiveOpsRankItemSprite{Sprite::Named("liveops/cup/row_" + metal), Sprite::Named("liveops/plate")};
    };
    // The order is that of the ranks: three metals for the first three, then the plain card. The
    // player's own card is kept apart, since it depends on who is shown and not on the rank.
    row.rankItemSprites = {card("gold"), card("silver"), card("bronze"), card("plain")};
    row.playerRankItemSprite = card("player");
    // Slicing stretches the middle of the card and keeps its corners, so it can fill a row of 950
    // by 140 whatever the proportions of the picture.
    row.baseBackgroundImage->type = ImageType::Sliced;
    row.baseBackgroundImage->preserveAspect = false;
}

/// The cup between two orange trees.
void AddHeader(SceneObject& stage) {
    for (const float side : {-1.0f, 1.0f}) {
        AddImage(stage, "merge/map/cypress", Top(side * 470, -410, 120, 340));
        AddImage(stage, "merge/map/orange-tree", Top(side * 315, -425, 280, 320));
    }
    AddPrize(stage, kCup, Top(0, -365, 340));
}

void BuildMenu(SceneObject& root) {
    const EventScreen screen = AddEventScreen(root, "Cup/Title", Hue::Orange);
    // A long phone shows more of the ranking.
    for (SceneObject* layer : {&screen.stage, &screen.front}) {
        // Anchored to the bottom and the top with no height added, a layer is exactly as tall as
        // its parent, while its width stays that of the theme. The board and the list are placed
        // by their distances from the edges, so they take up all the extra height.
        layer->Rect().SetAnchors(Anchor::kBottom, Anchor::kTop).SetSizeDelta({Theme::kScreenSize.x, 0});
    }
    AddTilework(screen.backdrop);
    AddHeader(screen.stage);

    auto& menu = AttachMenu<MergeMenu_LeaderBoardWeekly>(root, MenuEnum::LeaderBoardWeekly, screen.content);
    menu.weeklySo = WeeklyCup();
    menu.resourceHolder = Wallet();
    menu.textHolder = ResourceTexts();
    menu.closeButton = screen.close;
    menu.mainButton = AddButton(screen.front, "ClaimWeek", "Common/Claim", kEventActionBox, Hue::Orange);
    HUDButton_Play& play = AddEventPlayButton(screen);
    // The menu is not given the play button, so closing the menu on a click has to be wired here.
    play.OnClickExtraEvent.Add(menu, &MergeMenu_LeaderBoardWeekly::MenuClose);

    auto& graphic = root.Add<MergeMenu_LeaderBoardWeekly_Graphic>();
    graphic.menu = menu;
    graphic.weeklySo = WeeklyCup();
    graphic.rankItem = DefineTemplate<LiveOpsRankItem>("CupRow", BuildRow);
    // Both buttons must exist by now, because the graphic gets their objects and not the
    // components.
    graphic.mainButtonObject = menu.mainButton->Object();
    graphic.playButtonObject = play.Object();

    // The large inset keeps the board below the cup and the trees, which hang from the top edge of
    // the same stage.
    SceneObject& board = AddImage(screen.stage, "ui/panel-blue", Fill(10, 205, 10, 530)).Object();
    AddLabel(board, "Cup/Week", TopLeft(145, -92, 150, 60).Mirrored(), TextStyles::kLight.Sized(40));
    graphic.weekText = AddText(board, "Week", "", TopLeft(368, -92, 250, 60).Mirrored(),
                               TextStyles::kLight.Sized(40).Colored(Theme::kGold));
    graphic.timerDisplayer = AddCountdown(board, TopRight(-225, -92, 300, 62).Mirrored());
    AddLabel(board, "Cup/Rule", Top(0, -160, 900, 56), {36, Theme::kSunlight});

    SceneObject& well = AddImage(board, "ui/inset-dark", Fill(44, 200, 44, 200)).Object();
    graphic.rankingParent = AddScrollList(well, "Ranking", Fill(4), 4).content;
    // The player's own row lies outside the scroll list, so it stays in view wherever the list
    // stands. It fits in the 200 units left free below the well: 140 high and centred at 122, it
    // reaches up to 122 + 70 = 192. A taller kRowSize would need a larger inset there.
    graphic.soloRankParent = AddGroup(board, "OwnRank", Bottom(0, 122, kRowSize.x, kRowSize.y));
}

}  // namespace

LeaderBoardWeeklyScriptable& WeeklyCup() {
    return Assets::Define<LeaderBoardWeeklyScriptable>("WeeklyCup", [](LeaderBoardWeeklyScriptable& cup) {
        cup.rankRewards = Prizes();
        cup.playMatch3Holder = LevelHolder();
        cup.profileSo = PlayerProfile();
    });
}

HUDButton_LeaderBoardWeekly& CupButtonTemplate() {
    return DefineTemplate<HUDButton_LeaderBoardWeekly>("CupButton", BuildButton);
}

MergeMenu_LeaderBoardWeekly& CupMenuTemplate() {
    return DefineTemplate<MergeMenu_LeaderBoardWeekly>("CupMenu", BuildMenu);
}
