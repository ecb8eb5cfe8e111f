/*
 * Checks the heart counter and the loading bar of the home scene. The heart test changes the
 * wallet and compares which texts show and whether a refill menu opens. The loading tests reload
 * the scene and watch the overlay frame by frame, for its duration and for the direction in which
 * it fills.
 */
#include "content/services/Economy.hpp"
#include "home/hud/HeartUIHelper.hpp"
#include "home/loading/LoadingScene.hpp"
#include "home/loading/LoadingSceneHelper.hpp"
#include "home/queue/MenuEnum.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"
#include "support/HomeTest.hpp"

#include <algorithm>

namespace {

using HudTest = HomeTest;

TEST_F(HudTest, TheHeartCounterOffersARefillOnlyWhileHeartsAreMissing) {
    OpenHome();
    HeartUIHelper& hearts = *Scenes::Find<HeartUIHelper>();
    const auto offersRefill = [&] {
        // Forgetting earlier openings makes the comparison mean that this one call opened the
        // refill menu and nothing else.
        opened.clear();
        hearts.OpenHeartRefillMenu();
        StepSeconds(0.5f);
        return opened == std::vector{MenuEnum::HeartRefill};
    };
    EXPECT_FALSE(offersRefill());
    EXPECT_TRUE(hearts.fullTextObject->IsActiveInHierarchy());

    Wallet().AddAmount(ShopEnum::Heart, -2, 0);
    // The counter's texts are looked at after a short wait, not in the same frame as the wallet
    // change.
    StepSeconds(0.6f);
    EXPECT_TRUE(hearts.reloadTimerText->Object().IsActiveInHierarchy());
    EXPECT_FALSE(hearts.fullTextObject->IsActiveInHierarchy());
    EXPECT_TRUE(offersRefill());
    Tap("Close");

    // The last argument grants minutes, here 30 of unlimited hearts. Two hearts are still missing,
    // yet the refill is no longer offered and the unlimited timer replaces the other three texts.
    Wallet().AddAmount(ShopEnum::Heart, 0, 30);
    StepSeconds(0.6f);
    EXPECT_FALSE(offersRefill());
    EXPECT_TRUE(hearts.infiniteTimerObject->IsActiveInHierarchy());
    EXPECT_FALSE(hearts.heartCountText->Object().IsActiveInHierarchy() ||
                 hearts.reloadTimerText->Object().IsActiveInHierarchy() ||
                 hearts.fullTextObject->IsActiveInHierarchy());
}

// However quick the load, the bar runs its steps, and each overlay has steps of its own to run.
TEST_F(HudTest, TheLoadingBarRunsItsCourseForEveryLoadHoweverQuick) {
    OpenHome();
    for (int load = 0; load < 2; ++load) {
        // The instance is fetched anew for each load, since the overlay goes away when its load is
        // done.
        const Ref<LoadingScene> overlay = *LoadingSceneHelper::Instance();
        const Ref<Image> bar = overlay->fillBar;
        LoadingSceneHelper::ReloadActiveAsyncNoFadeIn();
        // This kind of reload has no fade in, so the overlay covers the screen at once.
        EXPECT_EQ(overlay->_canvasGroup->alpha, 1);

        float least = 1;
        float most = 0;
        float seconds = 0;
        // The reference turns false when the overlay is destroyed, which ends the loop; the
        // six-second cap ends it if that never happens.
        while (overlay && seconds < 6) {
            least = std::min(least, bar->fillAmount);
            most = std::max(most, bar->fillAmount);
            StepFrames();
            seconds += kFrameTime;
        }
        EXPECT_NEAR(seconds, 2.6f, 0.2f);
        EXPECT_GE(least, 0.05f);
        EXPECT_LE(most, 1);
        StepSeconds(1);
    }
}

TEST_F(HudTest, TheLoadingBarFillsTheWayThePlayerReadsWithItsOrangeInTheLead) {
    // The second value is the reading direction along x: 1 to the right, -1 to the left.
    for (const auto& [language, onwards] : {std::pair{Localization::kEnglish, 1.0f}, {Localization::kPersian, -1.0f}}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        OpenHome();
        const Ref<LoadingScene> overlay = *LoadingSceneHelper::Instance();
        LoadingSceneHelper::ReloadActiveAsyncNoFadeIn();
        StepSeconds(1);

        const Image& bar = *overlay->fillBar;
        // The bar has to be partly full, or its moving end could not be told from the ends of the
        // track.
        ASSERT_GT(bar.fillAmount, 0.2f);
        ASSERT_LT(bar.fillAmount, 0.8f);
        const auto track = bar.Object().Rect().WorldCorners();
        const float width = track[3].x - track[0].x;
        // The fill grows from the side where reading starts. On a track from 0 to 100 that is 0.4
        // full, it ends at 40 in English and at 100 - 40 = 60 in Persian.
        const float start = onwards > 0 ? track[0].x : track[3].x;
        const float end = start + onwards * width * bar.fillAmount;
        const auto filled = overlay->fillAreaRect->Rect().WorldCorners();
        EXPECT_NEAR(onwards > 0 ? filled[3].x : filled[0].x, end, width * 0.01f);
        EXPECT_NEAR(onwards > 0 ? filled[0].x : filled[3].x, start, width * 0.01f);
        const SceneObject& orange = overlay->fillAreaRect->FindInChildren<Image>()->Object();
        EXPECT_NEAR(orange.Position().x, end, width * 0.15f);
        // Lets the overlay finish before the next language opens the home scene again.
        StepSeconds(3);
    }
}

}  // namespace
