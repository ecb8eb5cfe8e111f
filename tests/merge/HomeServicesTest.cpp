/*
 * Drives the merge board's surroundings on simulated time: the shared timer event, drawing layers,
 * the HUD and its overlay, and timed effects. The tests share a pattern: a scene or a component is
 * set up through Spawn, time is advanced in seconds or frames, and visible state such as activity,
 * position or child count is read back. Subscriptions and calls come before the steps that should
 * be seen, so the order of lines is part of what is tested.
 */
#include "content/match3/LevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeEffects.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/hud/MergeHUD.hpp"
#include "merge/hud/MergeHUDOverlay.hpp"
#include "merge/hud/MergeHUD_Movement.hpp"
#include "merge/views/MergeOther_Animation.hpp"
#include "merge/views/ParticleMaster.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/animation/Clip.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/animation/Keys.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/ui/Canvas.hpp"
#include "support/GameTest.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace {

using HomeServicesTest = GameTest;

// Two visits of 16 s make 32 s, and 100 ticks in that time put one tick at 0.32 s, which is
// sixteen fixed steps of 0.02 s. Loading the scene twice is the point: a timer that outlived the
// first visit would tick along with the second, giving about 150.
TEST_F(HomeServicesTest, OneTimerTicksEverySixteenFixedSteps) {
    int ticks = 0;
    HomeEvents().OnTimerUpdateEvent.AddStatic([&] { ++ticks; });
    Scenes::Register("Ticking", AddTimerTick);
    for (int visit = 0; visit < 2; ++visit) {
        Scenes::Load("Ticking");
        StepSeconds(16);
    }
    EXPECT_NEAR(ticks, 100, 1);
}

// A smaller y gives a layer that is at least as high, in coarse steps: 0 and -20 share layer 50,
// while -60 reaches 52. The far inputs, 9000 and negative infinity, check that the result stays a
// bounded integer.
TEST_F(HomeServicesTest, LowerThingsDrawOverHigherOnes) {
    const MergeLayerHolderScriptable layers;
    EXPECT_EQ(layers.GetGridCellLayer(9000), 0);
    EXPECT_EQ(layers.GetGridCellLayer(0), 50);
    EXPECT_EQ(layers.GetGridCellLayer(-20), 50);
    EXPECT_EQ(layers.GetGridCellLayer(-60), 52);
    EXPECT_EQ(layers.GetBubbleLayer(-std::numeric_limits<float>::infinity()), 300);
}

// The waits overlap on purpose. Calls at 0 s and 2 s are followed by a look at 3.1 s, when the
// first wait has hidden the coin although the second call was 1.1 s ago.
TEST_F(HomeServicesTest, AnOverlayPartHidesWhenItsEarliestWaitEnds) {
    auto& overlay = Spawn<MergeHUDOverlay>([](MergeHUDOverlay& added) {
        added.layerHolder = HomeLayers();
        added.overlayCanvas = added.Object().Add<Canvas>();
        added._parts = {added.Object().AddChild("Coin").Add<MergeHUDOverlay_PartBase>()};
        added._parts[0]->partType = HUDEnum::Coin;
    });
    const SceneObject& coin = *overlay.GetTransform(HUDEnum::Coin);
    // A kind without a part gives null, so callers have to check before using the result.
    EXPECT_EQ(overlay.GetTransform(HUDEnum::Gem), nullptr);
    EXPECT_FALSE(coin.IsActiveSelf());

    overlay.ActivePart(HUDEnum::Coin);
    StepSeconds(2);
    overlay.ActivePart(HUDEnum::Coin);
    StepSeconds(1.1f);
    EXPECT_FALSE(coin.IsActiveSelf());

    // The second wait ended with the first.
    overlay.ActivePart(HUDEnum::Coin);
    // This looks at 5.6 s, 2.5 s into the third wait. A leftover wait from the call at 2 s would
    // have run out by about 5.1 s and hidden the coin again.
    StepSeconds(2.5f);
    EXPECT_TRUE(coin.IsActiveSelf());
}

// Level indexes count from zero, so 2 is the third level, where the first ease counts as finished
// at once. IncreaseLevel makes it 3, and the second HUD has to slide in.
TEST_F(HomeServicesTest, TheHudSlidesInFromTheFourthLevelAndReportsOnlyItsFirstArrival) {
    const auto spawnHud = [this]() -> MergeHUD& {
        return Spawn<MergeHUD>([](MergeHUD& hud) {
            hud.playMatch3Holder = LevelHolder();
            hud.layerHolder = HomeLayers();
            hud.hudCanvas = hud.Object().Add<Canvas>();
            auto& movement = hud.Object().Add<MergeHUD_Movement>();
            hud.mergeHUDMovement = movement;
            movement.mergeHUD = hud;
            movement.duration = 0.5f;
            movement.moveCurve = AnimationCurve::Linear(0, 0, 1, 1);
            movement._sideParts = {{{-1, 0}, hud.Object().AddChild("Left")}};
        });
    };
    SaveStore().SetInt("levelIndex", 2);
    const MergeHUD& early = spawnHud();
    StepFrames();
    EXPECT_TRUE(early.IsFirstEaseFinished());

    LevelHolder().IncreaseLevel();
    MergeHUD& hud = spawnHud();
    int arrivals = 0;
    // Subscribed before time moves on, so the first arrival cannot slip by uncounted.
    hud.OnFirstEaseInFinishedEvent.AddStatic([&] { ++arrivals; });
    const UiRect& side = hud.Object().Child(0).Rect();
    StepSeconds(0.25f);
    EXPECT_FALSE(hud.IsFirstEaseFinished());
    // Half of the 0.5 s duration on a linear curve puts the part halfway between -300 and 0. The
    // tolerance of 25 is about 0.04 s of travel at 600 units a second.
    EXPECT_NEAR(side.AnchoredPosition().x, -150, 25);
    StepSeconds(0.5f);

    hud.mergeHUDMovement->Move_EaseOut();
    StepSeconds(0.6f);
    EXPECT_EQ(side.AnchoredPosition().x, -300);
    // A second full arrival, which brings the part back to 0 but must leave the arrival count at
    // 1.
    hud.mergeHUDMovement->Move_EaseIn();
    StepSeconds(0.6f);
    EXPECT_EQ(side.AnchoredPosition().x, 0);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(HomeServicesTest, TimedViewsLeaveNothingShowing) {
    Scenes::Register("Views", AddParticleMaster);
    Scenes::Load("Views");
    StepFrames(2);
    auto& animation = Spawn<MergeOther_Animation>([](MergeOther_Animation& added) {
        added.anim = added.Object().Add<ClipPlayer>();
        added._animationClip = Clip().Scale(Keys::Ramp(0, 1, 1));
    });
    EXPECT_FALSE(animation.Object().IsActiveSelf());

    SceneObject& button = SceneObject::Create("Button");
    // Asking for None must add nothing: after both calls the button has a single child, the blast.
    ParticleMaster::Instance->CreateParticle(ParticleEnum::None, button);
    ParticleMaster::Instance->CreateParticle(ParticleEnum::GatherBlast, button);
    animation.ActivationTimer(1);
    StepSeconds(0.5f);
    EXPECT_EQ(button.ChildCount(), 1);
    // The clip ramps the scale from 0 to 1 over one second, so half a second in it stands near
    // 0.5. One second later both the view and the blast must be gone.
    EXPECT_NEAR(animation.Object().LocalScale().x, 0.5f, 0.1f);

    StepSeconds(1);
    EXPECT_EQ(button.ChildCount(), 0);
    EXPECT_FALSE(animation.Object().IsActiveSelf());
}

}  // namespace
