/*
 * Builds a complete settings switch by hand and checks that one tap changes both audio tracks, the
 * fill image and the sliding anchor together. The button, the audio part and the visual part sit
 * on one object, and the test sees their cooperation only through the tracks and the fill.
 */
#include "content/framework/Sounds.hpp"
#include "framework/settings/SettingToggle.hpp"
#include "framework/settings/SettingToggleImpl.hpp"
#include "framework/settings/SettingToggleUI.hpp"
#include "platform/ui/Button.hpp"
#include "support/UiTest.hpp"

using namespace DrelkAssets::Settings;
using SettingToggleTest = UiTest;

TEST_F(SettingToggleTest, SwitchesItsTracksTogetherAndSlides) {
    // With just the music off the switch still starts at its on end, so the first tap turns both
    // tracks off instead of flipping each.
    MusicTrack().SetIsOn(false);
    Ref<Image> fill;
    SceneObject::Build("Toggle", &canvas->Object(), [&](SceneObject& root) {
        root.Rect().Stretch();
        root.Add<Image>();
        fill = AddBox(root, {0, 0}, {10, 10}).Get<Image>();
        root.Add<SettingToggle>().button = root.Add<Button>();
        root.Add<SettingToggleImpl_AudioTrack>().audioTracks = {MusicTrack(), EffectsTrack()};
        auto& slider = root.Add<SettingToggleUI_Switch>();
        slider.fill = fill;
        slider.duration = 0.4f;
        slider.curve = AnimationCurve::Linear(0, 0, 1, 1);
    });
    const UiRect& rect = fill->Object().Rect();
    StepFrames();
    EXPECT_EQ(rect.AnchorMax(), Anchor::kTopRight);

    Tap({500, 500});
    // Half of the 0.4 second linear slide takes the anchor from 1 halfway to 0.5, which is 0.75.
    StepSeconds(0.2f);
    EXPECT_FALSE(MusicTrack().IsOn() || EffectsTrack().IsOn() || fill->IsEnabled());
    EXPECT_NEAR(rect.AnchorMax().x, 0.75f, 0.05f);
    StepSeconds(0.3f);
    EXPECT_EQ(rect.AnchorMax(), Anchor::kTop);

    Tap({500, 500});
    EXPECT_TRUE(MusicTrack().IsOn() && EffectsTrack().IsOn() && fill->IsEnabled());
}
