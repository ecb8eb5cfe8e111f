/*
 * Renders a particle effect inside a canvas and compares a row of sampled pixels, so that place,
 * drawing order and group fading are checked together.
 */
#include "platform/particles/UiParticle.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "support/PixelTest.hpp"

namespace {

using testing::ElementsAre;
using UiParticleTest = PixelTest;

TEST_F(UiParticleTest, IsDrawnOnlyInItsPlaceOnTheCanvasAndFadesWithItsGroup) {
    AttachMainCamera(SceneObject::Create("Camera"), 5);
    Ref<UiParticle> effect;
    SceneObject& screen = SceneObject::Build("Screen", nullptr, [&](SceneObject& root) {
        root.Add<Canvas>(CanvasMode::Camera, 0);
        root.Add<CanvasGroup>();
        // Neither the effect nor its child starts by itself, so the red seen later proves that
        // Play on the effect reaches the child.
        effect = AddUiParticles(root, {.playOnEnable = false});
        AddParticles(effect->Object(), {.bursts = {{1}}, .size = 700, .color = Color{1, 0, 0}, .playOnEnable = false},
                     100);
        // Added after the effect, so it is drawn over the middle of the red patch.
        root.AddChild("Cover").Add<Image>().Rect().SetSize({200, 200});
    });
    effect->Play();
    StepFrames();
    EXPECT_THAT(Look(5, 1), ElementsAre(".RWR."));

    screen.Get<CanvasGroup>().alpha = 0.5f;
    // Looked at without another step: the new alpha must count at the next drawing.
    EXPECT_THAT(Look(5, 1), ElementsAre(".???."));
}

}  // namespace
