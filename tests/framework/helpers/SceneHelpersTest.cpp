/*
 * Checks a set of small scene helpers: shared tinted materials, mask interaction, synchronised
 * particles, saved rectangles and clicks outside a popup. Each test builds just the objects its
 * helper touches and compares the resulting state. Rectangles are compared by world corners,
 * because their local values depend on the parent.
 */
#include "framework/helpers/MaskInteractionSetter.hpp"
#include "framework/helpers/MaterialProvider.hpp"
#include "framework/helpers/OuterClickDetector.hpp"
#include "framework/helpers/ParticleHelpers.hpp"
#include "framework/helpers/RectTransformData.hpp"
#include "framework/helpers/RendererColorSetter.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "support/GameTest.hpp"

namespace {

using SceneHelpersTest = GameTest;

TEST_F(SceneHelpersTest, TintedMaterialsAreSharedAndCanKeepTheirOwnAlpha) {
    constexpr Color kRed = Color::Hex(0xFF0000);
    Material& glass = MaterialProvider::GetMaterial(Material::Standard(), Color::White().WithAlpha(0.5f));
    auto& layered = Spawn<SpriteRenderer>();
    // Gives one renderer a half-transparent and an opaque material, so that keeping alpha can be
    // checked for each slot separately.
    layered.materials = {glass, Material::Standard()};
    auto& plain = Spawn<SpriteRenderer>();

    // The last argument keeps each material's own alpha, so the 0 in the colour is ignored and the
    // results have 0.5 and 1.
    RendererColorSetter::SetColorAll({layered, plain}, kRed.WithAlpha(0), true);

    EXPECT_EQ(layered.materials[0]->GetColor(), kRed.WithAlpha(0.5f));
    EXPECT_EQ(layered.materials[1]->GetColor(), kRed);
    // Equal base and tint must give the very same material, shared between renderers. The standard
    // material itself must stay white, since others use it too.
    EXPECT_EQ(plain.materials.at(0), layered.materials[1]);
    EXPECT_EQ(Material::Standard().GetColor(), Color::White());
}

TEST_F(SceneHelpersTest, MaskInteractionReachesInactiveChildrenButNotExcludedOnes) {
    Ref<Renderer> hidden;
    Ref<Renderer> sparks;
    Ref<Renderer> excluded;
    auto& setter = Spawn<MaskInteractionSetter>([&](Component& root) {
        hidden = root.Object().AddChild("Hidden").Add<SpriteRenderer>();
        // An inactive child is skipped by an ordinary search for active objects, so the setter has
        // to include inactive ones explicitly.
        hidden->Object().SetActive(false);
        sparks = AddParticles(root.Object(), {}).GetRenderer();
        excluded = root.Object().AddChild("Excluded").Add<SpriteRenderer>();
        excluded->Object().Add<ExcludeFromMaskInteractionSetter>();
    });
    setter.SetMaskInteraction(MaskInteraction::VisibleInsideMask);

    EXPECT_EQ(hidden->maskInteraction, MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(sparks->maskInteraction, MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(excluded->maskInteraction, MaskInteraction::None);
}

TEST_F(SceneHelpersTest, SyncedParticleSystemsFlyAlike) {
    auto& syncer = Spawn<ParticleSystemSeedSyncer>([](ParticleSystemSeedSyncer& seeds) {
        const ParticleSettings burst{.bursts = {{3}}};
        seeds.particleSystems = {AddParticles(seeds.Object(), burst), AddParticles(seeds.Object(), burst)};
        seeds.setWhenEnabled = true;
    });
    StepFrames(2);
    ASSERT_GT(syncer.particleSystems[0]->ParticleCount(), 0);
    // The chance of a particle is random, so equal values in two separate systems mean that both
    // ran from the same seed.
    EXPECT_EQ(syncer.particleSystems[0]->Particles()[0].chance, syncer.particleSystems[1]->Particles()[0].chance);
}

TEST_F(SceneHelpersTest, ASavedRectangleCoversTheSameAreaUnderAnotherParent) {
    SceneObject& canvas = Spawn<Canvas>().Object();
    // Pivot, anchor and parent all differ from those of the copy, so copying the anchored position
    // alone would put it in the wrong place.
    UiRect& source = canvas.AddChild("Source").Rect().SetPivot({0, 1}).Place(Anchor::kTop, {30, -200}, {400, 120});
    SceneObject& panel = canvas.AddChild("Panel");
    panel.Rect().Place(Anchor::kBottomLeft, {300, 300}, {500, 700});
    UiRect& copy = panel.AddChild("Copy").Rect().SetAnchoredPosition({50, 60});

    RectTransformData data;
    data.Save(source);
    data.Load(copy);

    // Load must move and size the copy without changing its parent.
    EXPECT_EQ(copy.Object().Parent(), &panel);
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_LT(glm::distance(copy.WorldCorners()[corner], source.WorldCorners()[corner]), 0.01f) << corner;
    }
}

TEST_F(SceneHelpersTest, OnlyAPressOutsideCountsAndOnlyOnce) {
    SceneObject& popup = Spawn<Canvas>().Object().AddChild("Popup");
    popup.Rect().SetSize({200, 200});
    int clicks = 0;
    popup.Add<OuterClickDetector>().onOuterClick.Add(popup, [&] { ++clicks; });

    // The first point is the screen centre, inside the popup, and the second lies in a corner
    // outside it. The check at the top of the loop runs again before the second press, so it also
    // proves that the inside press did not count.
    for (const Vector2& point : {Screen::Size() / 2.0f, Vector2(5, 5)}) {
        EXPECT_EQ(clicks, 0);
        InputFeed::Press(point);
        // The press is held for several frames, and the detector must still report it once.
        StepFrames(3);
        InputFeed::Release(point);
        StepFrames(2);
    }
    EXPECT_EQ(clicks, 1);
}

}  // namespace
