/*
 * Builds the daily reward calendar: a dialog with a progress bar of milestones, the day slots
 * below it, and the asset that lists what the days give. AddDailyReward hands the menu to its
 * master as a template, and BuildDailyRewardMenu is the recipe that fills it. The menu, the bar,
 * the slots and the markers all take the same holder from DailyRewards(), which carries the reward
 * list, the saved claim count and the date of the last claim. Slots enter the menu's list in day
 * order, so the layout code also settles which slot belongs to which day.
 */
#include "content/home/DailyReward.hpp"

#include "content/home/HomeParts.hpp"
#include "content/home/RewardViews.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/services/SavedValueAssets.hpp"
#include "content/theme/Widgets.hpp"
#include "home/daily/DailyRewardHolderScriptable.hpp"
#include "home/daily/MergeMenu_DailyReward.hpp"
#include "home/daily/MergeMenu_DailyRewardHelper.hpp"
#include "home/daily/MergeMenu_DailyRewardSlotDay.hpp"
#include "home/queue/MenuEnum.hpp"
#include "home/rewards/RewardMaster_FlyObjectPref.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/powerups/boosters/BoosterShuffle.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "services/saved/SaveTimeScriptable.hpp"
#include "services/saved/SavedValues.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"

using namespace Widgets;

namespace {

constexpr Vector2 kSlotSize{256, 250};
constexpr float kSlotGap = 14;
// Three slots and the two gaps between them: 3 * 256 + 2 * 14 = 796. The last day's slot and the
// month bar take their widths from this too.
constexpr float kWeekWidth = 3 * kSlotSize.x + 2 * kSlotGap;

// Each clip sets all three pictures at time 0, one on and two off, so the slot looks right
// whichever clip played before. The picture to show is matched by address, so `shown` has to be
// one of the three objects passed in.
Animator& AnimateSlot(SceneObject& slot, SceneObject& today, SceneObject& wrapped, SceneObject& claimed) {
    const auto look = [&](const char* name, const SceneObject& shown) {
        Clip clip(name);
        for (SceneObject* part : {&today, &wrapped, &claimed}) {
            clip.On(*part).Active({{0, part == &shown}});
        }
        return clip;
    };
    auto& animator = slot.Add<Animator>();
    animator.Add(look("IdleHide", wrapped));
    animator.Add(look("IdleShow", claimed));
    animator.Add(look("Show", today).On(slot).ScaleBy(Keys::Pulse(1, 1.04f, 1.4f)).Loop());
    return animator;
}

// One builder serves the narrow slots and the wide last one, because the wrapping and the reward
// row take their width from `box`: 256 in the grid, 796 for the last day. The box therefore has to
// carry a real size.
MergeMenu_DailyRewardSlotDay& AddDaySlot(SceneObject& parent, Box box, std::string_view card,
                                         std::string_view wrapping) {
    SceneObject& root = AddGroup(parent, "Day", box);
    AttachImage(root, card);
    SceneObject& today = AddImage(root, HuedSprite("tile", Hue::Green), Fill()).Object();
    SceneObject& wrapped = AddImage(root, wrapping, Middle(0, -24, box.size.x, 150)).Object();
    SceneObject& header = AddImage(root, "ui/pill-dark", Top(0, -42, 200, 54)).Object();

    auto& slot = root.Add<MergeMenu_DailyRewardSlotDay>();
    slot.dayNumParams = ParametersOf(AddLabel(header, "Daily/Day", Fill(16, 0, 16, 0), {36, Color::White()}));
    slot.resourceParent = AddRow(root, "Rewards", Middle(0, -24, box.size.x, kRewardIconSize), 30);
    // Scaling the row as a whole shrinks the icons and their spacing together: the gap of 30 shows
    // as 21.6.
    slot.resourceParent->SetLocalScale(0.72f);
    slot.rewardCanvas = slot.resourceParent->Add<CanvasGroup>();
    slot._animator =
        AnimateSlot(root, today, wrapped, AddImage(root, "ui/icons/check", BottomRight(-44, 56, 88)).Object());
    slot.dailyRewardHolder = DailyRewards();
    slot.resourcePref = RewardIconTemplate();
    slot.resourceHolder = Wallet();
    return slot;
}

void AddMonthBar(SceneObject& panel) {
    Image& filling = AddProgressBar(panel, "Month", Top(0, -200, kWeekWidth - 20, 52));
    // The widget hands back the filling, so its parent is the track. Markers go on the track,
    // where a position is a share of the full width and not of the part filled so far.
    SceneObject& track = *filling.Object().Parent();
    auto& month = track.Add<MergeMenu_DailyRewardHelper>();
    month.dailyRewardHolder = DailyRewards();
    month.fillBarImage = filling;
    for (const int day : {7, 14, 21, 28}) {
        // The cast keeps the division fractional. With a total of 28, day 7 would stand at 0.25
        // and day 28 at the very end.
        const float along = static_cast<float>(day) / DailyRewards().progressTotalDays;
        SceneObject& post = AddGroup(track, "Marker", Pinned({along, 0.5f}, 0, 12, 92).Mirrored());
        auto& marker = post.Add<MergeMenu_DailyRewardSlotProgress>();
        marker.dailyRewardHolder = DailyRewards();
        marker.showDayNum = day;
        marker.giftObject = AddImage(post, "ui/icons/chest", Fill()).Object();
        marker.claimedObject = AddImage(post, "ui/icons/check", Fill()).Object();
        AddText(post, "Day", std::to_string(day), Bottom(0, -18, 80, 44), TextStyles::kBody.Sized(34));
        month.slotProgressList.push_back(marker);
    }
}

void BuildDailyRewardMenu(SceneObject& root) {
    root.Rect().Stretch();
    const Dialog dialog = AddDialog(root, "Daily/Title", {940, 1370}, {.hasClose = false});
    auto& menu = AttachMenu<MergeMenu_DailyReward>(root, MenuEnum::DailyReward, dialog.content);
    AddMonthBar(dialog.panel);

    // Positions are those of the boxes' centres. The grid is 2 * 250 + 14 = 514 high around -560
    // and ends at -817; the last day's slot starts at -956 + 125 = -831, one gap lower. The extra
    // unit of width is slack over the 796 that three columns need.
    SceneObject& week =
        AddGrid(dialog.panel, "Week", Top(0, -560, kWeekWidth + 1, 2 * kSlotSize.y + kSlotGap), kSlotSize, kSlotGap);
    // Stops one day short of the week. The last day gets the wide slot below and is appended after
    // the loop, which keeps the list in day order.
    for (int day = 1; day < DailyRewardHolderScriptable::kWeekDays; ++day) {
        menu.dailyRewardSlotList.push_back(
            AddDaySlot(week, Sized(kSlotSize.x, kSlotSize.y), "ui/card", "ui/icons/gift"));
    }
    auto& lastDay = AddDaySlot(dialog.panel, Top(0, -956, kWeekWidth, kSlotSize.y), "ui/card-gold", "ui/icons/chest");
    AddSparkles(lastDay.Object(), Fill(60));
    menu.dailyRewardSlotList.push_back(lastDay);

    menu.mainButton = AddButton(dialog.panel, "ClaimDaily", "Common/Claim", Bottom(0, 176, 480, 160));
    menu.dailyRewardHolder = DailyRewards();
    menu.eventHolder = HomeEvents();
    menu.resourceHolder = Wallet();
    menu.playMatch3Holder = LevelHolder();
}

}  // namespace

DailyRewardHolderScriptable& DailyRewards() {
    return Assets::Define<DailyRewardHolderScriptable>("DailyRewards", [](DailyRewardHolderScriptable& daily) {
        using enum ShopEnum;
        // Two weeks. Only the seventh day's slot has room for more than one reward.
        daily.dayRewardList = {
            {{{Coin, 50}}},
            {{{PowerUpRocket, 1}}},
            {{{Gem, 20}}},
            {{{Heart, 0, 15}}},
            {{{BoosterHammer, 1}}},
            {{{PowerUpBomb, 1}}},
            {{{Gem, 50}, {PowerUpDiscoBall, 1}, {Heart, 0, 30}}},

            {{{Coin, 80}}},
            {{{BoosterShuffle, 1}}},
            {{{Gem, 25}}},
            {{{PowerUpRocket, 0, 15}}},
            {{{BoosterRowB, 1}}},
            {{{BoosterColumnB, 1}}},
            {{{Gem, 75}, {Coin, 150}, {Heart, 0, 60}}},
        };
        // These names identify the saved values. Under a changed name the holder would read a
        // different value, and the player's count would not carry over.
        daily.saveIntDailyReward_ClaimCount = SavedInt("DailyRewardClaimCount");
        daily.saveTimeDailyReward_LastClaim = SavedDate("DailyRewardLastClaim");
    });
}

// The master's own object is the parent it gives the menu.
void AddDailyReward(SceneObject& menus) {
    auto& master = AddGroup(menus, "DailyRewardMaster").Add<MenuMaster_DailyReward>();
    master.menuParent = master.Object();
    master.menuPref = DefineTemplate<MergeMenu_DailyReward>("DailyRewardMenu", BuildDailyRewardMenu);
}
