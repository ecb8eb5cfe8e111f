/*
 * Sets up the ad engines, the rules for ads, the card that is shown in place of a real ad, and the
 * scene objects for interstitials and rewards. InstallAds publishes the engine list, registers
 * PresentTestAd and leaves the start of AdManager until after the first scene. A presented ad
 * becomes a copy of the card's template, and the button that is pressed closes it as skipped,
 * failed or watched. The rules are one shared asset, used by the start-up hook and the
 * interstitials alike.
 */
#include "content/shop/Ads.hpp"

#include "content/match3/LevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "content/theme/Widgets.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/storage/SettingsFile.hpp"
#include "shop/ads/TestAdCard.hpp"
#include "shop/ads/engines/AdManager.hpp"
#include "shop/ads/engines/AdiveryEngine.hpp"
#include "shop/ads/engines/TapsellEngine.hpp"

using namespace DrelkAssets::Advertisement;
using namespace Widgets;

namespace {

/// The stand-in networks take any id, so one that is not set is simply its own name.
std::string IdFromSettings(std::string_view name) {
    return SettingsFile::Current().Get(name, name);
}

TapsellEngine& TapsellAds() {
    return Assets::Define<TapsellEngine>("TapsellEngine", [](TapsellEngine& engine) {
        engine.key = IdFromSettings("tapsell.key");
        engine.rewardedAdId = IdFromSettings("tapsell.rewardedZone");
        engine.interstitialAdId = IdFromSettings("tapsell.interstitialZone");
    });
}

AdiveryEngine& AdiveryAds() {
    return Assets::Define<AdiveryEngine>("AdiveryEngine", [](AdiveryEngine& engine) {
        engine.appId = IdFromSettings("adivery.appId");
        engine.rewardedAdId = IdFromSettings("adivery.rewardedPlacement");
        engine.interstitialAdId = IdFromSettings("adivery.interstitialPlacement");
    });
}

AdEngineList& EngineList() {
    // The name is the constant under which InstallAds publishes this function, so a search by name
    // and a direct call reach the same list.
    return Assets::Define<AdEngineList>(AdEngineList::kAssetName,
                                        [](AdEngineList& list) { list.value = {TapsellAds(), AdiveryAds()}; });
}

void AddPoster(SceneObject& root, TestAdCard& card) {
    SceneObject& poster = AddPanel(root, Middle(0, 170, 900, 1080));
    AddRibbon(poster, "TestAd/Title", Top(0, -10, 760, 168), Hue::Purple);
    AddRays(poster, Middle(0, 150, 700));
    Bob(AddImage(poster, "ui/icons/ad", Middle(0, 150, 380)).Object());
    AddLabel(poster, "TestAd/Explanation", Bottom(0, 290, 720, 200));
    // Left empty and handed to the card, because the template is built before it is known which ad
    // it will show.
    card.networkText = AddText(poster, "Network", "", Bottom(0, 135, 600, 60), TextStyles::kNote);
}

// Lays out the template with two groups of controls and gives the card a link to both. "Playing"
// has the progress, the countdown and the buttons for skipping and failing, while "Over" has the
// one button that reports the ad as watched. The shade, the tilework and the poster are added
// first, so that they lie behind the controls.
void BuildTestAd(SceneObject& root) {
    using enum TestAd::Outcome;
    AttachScreenCanvas(root, CanvasOrder::kSystem, CanvasMode::Overlay);
    auto& card = root.Add<TestAdCard>();
    AddShade(root, Theme::kNight);
    AddTilework(root);
    AddPoster(root, card);

    SceneObject& playing = AddGroup(root, "Playing");
    card.whilePlaying = playing;
    card.progress = AddProgressBar(playing, "Progress", Middle(40, -480, 720, 56).Mirrored(), Hue::Purple);
    card.countdownText = AddBadge(playing, "", Middle(-370, -480, 104).Mirrored(), Hue::Purple);
    // The outcome is bound to the listener. The three buttons all call TestAdCard::Close and
    // differ in the value they pass.
    AddButton(playing, "SkipAd", "Common/Skip", Middle(220, -670, 400, 140).Mirrored(), Hue::Orange)
        .onClick.Add(card, &TestAdCard::Close, Skipped);
    AddButton(playing, "FailAd", "TestAd/Fail", Middle(-220, -670, 400, 140).Mirrored(), Hue::Red)
        .onClick.Add(card, &TestAdCard::Close, Failed);

    SceneObject& over = AddGroup(root, "Over");
    card.whenOver = over;
    Button& finish = AddButton(over, "FinishAd", "Common/Continue", Middle(0, -530, 520, 160));
    finish.onClick.Add(card, &TestAdCard::Close, Watched);
    PopIn(finish.Object());
}

void PresentTestAd(TestAd ad) {
    // The ad is set on the new copy and not on the template, which stays the same for the next ad.
    // No parent is given, as the card brings its own screen canvas.
    Instantiate(DefineTemplate<TestAdCard>("TestAd", BuildTestAd), nullptr, [&](TestAdCard& card) { card.ad = ad; });
}

}  // namespace

MergeAdScriptable& AdRules() {
    return Assets::Define<MergeAdScriptable>("MergeAdSo", [](MergeAdScriptable& rules) {
        rules.remoteHolderMonetize = RemoteMonetize();
        rules.playMatch3Holder = LevelHolder();
        rules.playerDataHolder = PlayerRecord();
        rules.rewardToastString = "Ads/RewardReceived";
    });
}

void InstallAds() {
    // Passes the function without calling it, so the engines are not defined and their settings
    // not read at this point.
    Assets::Publish(AdEngineList::kAssetName, EngineList);
    TestAds::Current().present = PresentTestAd;
    Application::AfterFirstScene.AddStatic([] {
        // The rules count levels from the start of the run, whichever scene that is.
        AdRules();
        // Comes after the call to AdRules(), whose result is dropped: that call is there to define
        // the rules before the manager starts.
        AdManager::Initialize();
    });
}

void AddInterstitialAd(Scene& scene) {
    auto& displayer = scene.Add("InterstitialAd").Add<AdInterstitialDisplayer>();
    // The same asset in every scene, so what the rules have counted is not lost when the scene
    // changes.
    displayer.mergeAdSo = AdRules();
    displayer.mainScene = HomeSceneName();
}

// The icon and the amount are created empty. The displayer is given the rewards and the shared
// icons that they can be filled from. The list is taken by value and moved in, so the displayer
// has its own.
AdRewardDisplayer& AddAdReward(SceneObject& parent, Box box, std::vector<AdRewardDisplayResource> rewards) {
    SceneObject& root = AddGroup(parent, "AdReward", box);
    auto& displayer = root.Add<AdRewardDisplayer>();
    displayer.icon = AddImage(root, "", Fill());
    displayer.amountText = AddText(root, "Amount", "", BottomRight(-10, 14, 90, 50), TextStyles::kLight.Sized(40));
    displayer.rewards = std::move(rewards);
    displayer.spriteHolder = ResourceIcons();
    return displayer;
}
