/*
 * Checks a glow that sweeps across an object, first through the material's properties and then
 * through rendered pixels. The component adds its own copy of the glow material on top of the
 * materials of the meshes it finds. A sweep sets the object's screen rectangle on that copy and
 * moves the texture offset from frame to frame; an all-zero rectangle means that nothing is drawn.
 * The scene is entirely black, so the brightness measured in a capture comes from the glow.
 */
#include "content/sample/GlowLineMaterial.hpp"
#include "kit/tools/GlowLine.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/render/Sun.hpp"
#include "support/PixelTest.hpp"

namespace {

using namespace Kit;

constexpr PropertyId kScreenBound = "_ScreenBound";
constexpr PropertyId kGlowTex = "_GlowTex";
// The rectangle's value while no sweep runs; the tests read it as the sign that a sweep is over.
constexpr Vector4 kNowhere{0, 0, 0, 0};

/// A dark chest face on to a main camera that looks along z, on a black background.
class GlowLineTest : public PixelTest {
protected:
    GlowLineTest() {
        // The pixel test multiplies screen fractions by this same 64 and 48 to find its pixels.
        Screen::SetSize(64, 48);
        cameraObject.SetTag(std::string(Camera::kMainTag));
        cameraObject.SetPosition({0, 0, -6});
        camera.background = Color{0, 0, 0, 1};
        sun.ambient = Color{0, 0, 0, 1};
        sun.color = Color{0, 0, 0, 1};
        GlowLineMaterial();
    }

    MeshRenderer& AddMesh(SceneObject& object, Vector3 size) {
        auto& renderer = object.Add<MeshRenderer>();
        renderer.mesh = MeshShapes::Box(size);
        // Colours are set on a copy, as the lit material is shared with other users.
        Material& wood = Material::Lit().Copy();
        wood.SetColor(Color{0, 0, 0, 1});
        wood.SetColor(Property::kRimColor, Color{0, 0, 0, 0});
        renderer.SetSharedMaterial(wood);
        return renderer;
    }

    GlowLine& AddChest(bool includeChildren = false) {
        SceneObject& chest = SceneObject::Build("Chest", nullptr, [&](SceneObject& chest) {
            AddMesh(chest, {3, 2, 0.2f});
            // Sits on the body: the body reaches up to y = 1, and the lid spans 1.0 to 1.4.
            AddMesh(chest.AddChild("Lid"), {3, 0.4f, 0.3f}).Object().SetLocalPosition({0, 1.2f, 0});
            auto& glow = chest.Add<GlowLine>();
            // The renderers are already collected when Build returns, so the flag has to be set
            // inside this callback.
            glow.IncludeChildren = includeChildren;
            glow.Duration = 0.5f;
        });
        return chest.Get<GlowLine>();
    }

    // Gives plain pointers in drawing order, so that tests compare which material is used and not
    // what it looks like.
    static std::vector<const Material*> MaterialsOf(const Renderer& renderer) {
        std::vector<const Material*> found;
        for (const Ref<Material>& material : renderer.SharedMaterials()) {
            found.push_back(material.Get());
        }
        return found;
    }

    SceneObject& cameraObject = SceneObject::Create("Camera");
    Camera& camera = AttachPerspectiveCamera(cameraObject, 40);
    Sun& sun = SceneObject::Create("Sun").Add<Sun>();
};

TEST_F(GlowLineTest, WhileEnabledItsOwnCopyOfTheGlowIsDrawnOverTheMeshesItFound) {
    GlowLine& own = AddChest();
    GlowLine& all = AddChest(true);
    ASSERT_TRUE(own.Glowmat);
    // Each component changes its material during a sweep, so sharing one would make all chests
    // gleam together.
    EXPECT_NE(own.Glowmat.Get(), &GlowLineMaterial());
    EXPECT_NE(own.Glowmat, all.Glowmat);
    EXPECT_EQ(own.Glowmat->GetVector(kScreenBound), kNowhere);

    MeshRenderer& body = own.Object().Get<MeshRenderer>();
    MeshRenderer& lid = own.Object().FindChild("Lid")->Get<MeshRenderer>();
    const Material* wood = &body.SharedMaterial();
    EXPECT_EQ(own.renderers.size(), 1U) << "its own mesh alone";
    EXPECT_EQ(all.renderers.size(), 2U) << "with its children's";
    // The glow comes last, after the mesh's own material, because it is drawn over it.
    EXPECT_THAT(MaterialsOf(body), testing::ElementsAre(wood, own.Glowmat.Get()));
    EXPECT_EQ(MaterialsOf(lid).size(), 1U);
    EXPECT_EQ(MaterialsOf(all.Object().FindChild("Lid")->Get<MeshRenderer>()).back(), all.Glowmat.Get());

    own.SetEnabled(false);
    EXPECT_THAT(MaterialsOf(body), testing::ElementsAre(wood));
    own.SetEnabled(true);
    EXPECT_THAT(MaterialsOf(body), testing::ElementsAre(wood, own.Glowmat.Get()));

    // A mesh with no material of its own keeps its standard look under the glow, rather than showing the glow alone.
    SceneObject& plain = SceneObject::Build("Plain", nullptr, [](SceneObject& plain) {
        plain.Add<MeshRenderer>().mesh = MeshShapes::Box(Vector3(1));
        plain.Add<GlowLine>();
    });
    EXPECT_THAT(MaterialsOf(plain.Get<MeshRenderer>()),
                testing::ElementsAre(&Material::Standard(), plain.Get<GlowLine>().Glowmat.Get()));

    // An object with no mesh has nothing to glow over, and a sweep of it does nothing.
    auto& bare = Spawn<GlowLine>();
    bare.Glow();
    StepFrames();
    EXPECT_EQ(bare.Glowmat->GetVector(kScreenBound), kNowhere);

    // A Ref does not keep its object alive: it turns empty once the material is destroyed, and the
    // check below relies on that.
    const Ref<Material> copy = own.Glowmat;
    own.Object().Destroy();
    StepFrames();
    EXPECT_FALSE(copy) << "its copy goes with it";
}

TEST_F(GlowLineTest, ASweepCarriesTheGlowAcrossTheObjectsRectangleOnTheScreenAndThenClearsIt) {
    GlowLine& glow = AddChest();
    // Holds left, right, bottom and top as fractions of the screen, in that order. The chest is
    // centred, so left and right add up to 1.
    const Vector4 rectangle = glow.GetScreenBound(glow.renderers[0]->WorldBounds());
    EXPECT_GT(rectangle.y, rectangle.x);
    EXPECT_GT(rectangle.w, rectangle.z);
    EXPECT_NEAR(rectangle.x + rectangle.y, 1, 1e-4f) << "centred on the screen";

    StepFrames();
    glow.Glow();
    std::vector<Vector2> offsets;
    // Reads the material before stepping, so the first entry is what the Glow call itself has set.
    while (glow.Glowmat->GetVector(kScreenBound) != kNowhere) {
        EXPECT_EQ(glow.Glowmat->GetVector(kScreenBound), rectangle);
        offsets.push_back(glow.Glowmat->TextureOffset(kGlowTex));
        // Ends the loop with a failure if the rectangle is never cleared.
        ASSERT_LT(offsets.size(), 100U);
        StepFrames();
    }
    // Half a second of frames, give or take the float sum of their times.
    ASSERT_GE(offsets.size(), 30U);
    ASSERT_LE(offsets.size(), 31U);
    // Glow takes the first step at once: a frame of 1/60 second is 1/30 of the half second, and
    // the offset runs from 1 to -1, so it has covered 2/30.
    EXPECT_NEAR(offsets.front().x, 1 - 2.0f / 30, 1e-4f);
    EXPECT_NEAR(offsets.back().x, -1, 1e-5f);
    EXPECT_NEAR(offsets.back().y, 1, 1e-5f);
    for (std::size_t i = 1; i < offsets.size(); ++i) {
        EXPECT_LT(offsets[i].x, offsets[i - 1].x);
        // Both parts of the offset move by the same amount in opposite directions, which makes the
        // band travel diagonally.
        EXPECT_NEAR(offsets[i].x, -offsets[i].y, 1e-5f);
    }

    // Sweeps may overlap, and the rectangle is clear once both are over.
    glow.Glow();
    // The first sweep ends near frame 30 and the second, begun at frame 10, near frame 40. At
    // frame 20 both are running; at frame 50 both are done.
    StepFrames(10);
    glow.Glow();
    StepFrames(10);
    EXPECT_EQ(glow.Glowmat->GetVector(kScreenBound), rectangle);
    StepFrames(30);
    EXPECT_EQ(glow.Glowmat->GetVector(kScreenBound), kNowhere);

    // The space key starts one too, for trying the effect by hand.
    InputFeed::PressKey(Key::Space);
    // The key is held for one frame and released, so that a single sweep starts.
    StepFrames();
    InputFeed::ReleaseKey(Key::Space);
    EXPECT_EQ(glow.Glowmat->GetVector(kScreenBound), rectangle);
    StepFrames(31);
    EXPECT_EQ(glow.Glowmat->GetVector(kScreenBound), kNowhere);

    // A sweep of no time is over at once.
    glow.Duration = 0;
    glow.Glow();
    // No frame is stepped here: with a duration of 0 the call has to reach the final offset and
    // clear the rectangle by itself.
    EXPECT_EQ(glow.Glowmat->GetVector(kScreenBound), kNowhere);
    EXPECT_EQ(glow.Glowmat->TextureOffset(kGlowTex), Vector2(-1, 1));
}

TEST_F(GlowLineTest, ASweepCutShortLeavesNoGleamBehind) {
    GlowLine& glow = AddChest();
    glow.Glow();
    // Five of some thirty frames, so the sweep is well under way when the object is switched off.
    StepFrames(5);
    ASSERT_NE(glow.Glowmat->GetVector(kScreenBound), kNowhere);
    glow.Object().SetActive(false);
    glow.Object().SetActive(true);
    // Read without stepping a frame, so the clearing must come from switching the object off and
    // on, not from a later update.
    EXPECT_EQ(glow.Glowmat->GetVector(kScreenBound), kNowhere);
}

TEST_F(GlowLineTest, TheGlowLightsADiagonalBandOfTheRectangleAndNothingWhileItIsEmpty) {
    GlowLine& glow = AddChest();
    // Hides the whole chest and not only its glow. As black wood on a black background leaves no
    // trace, the captures with and without it can be compared exactly.
    glow.Object().SetActive(false);
    const Bitmap without = window.Capture();
    glow.Object().SetActive(true);
    EXPECT_EQ(window.Capture(), without) << "an empty rectangle draws nothing";

    const Vector4 rectangle = glow.GetScreenBound(glow.renderers[0]->WorldBounds());
    // Sets the material by hand, without a sweep. The offset is 1 - 2t at progress t, so 0 below
    // stands for the middle of the sweep.
    glow.Glowmat->SetVector(kScreenBound, rectangle);
    glow.Glowmat->SetTextureOffset(kGlowTex, {0, 0});
    const Bitmap halfway = window.Capture();
    // Takes a point as fractions of the rectangle, where values above 1 lie outside it, and
    // returns the sum of the three colour channels at that pixel.
    const auto brightness = [&](float acrossX, float acrossY) {
        const float x = Math::LerpUnclamped(rectangle.x, rectangle.y, acrossX);
        const float y = Math::LerpUnclamped(rectangle.z, rectangle.w, acrossY);
        const Color color = halfway.At(static_cast<int>(x * 64), static_cast<int>(y * 48));
        return color.r + color.g + color.b;
    };
    // Halfway through, the band runs from the lower left corner to the upper right one.
    EXPECT_GT(brightness(0.5f, 0.5f), 1.5f);
    EXPECT_GT(brightness(0.3f, 0.3f), 1.5f);
    EXPECT_GT(brightness(0.7f, 0.7f), 1.5f);
    EXPECT_LT(brightness(0.2f, 0.8f), 0.1f);
    EXPECT_LT(brightness(0.8f, 0.2f), 0.1f);
    // Nothing shows beyond the object, nor beyond the rectangle on the mesh.
    EXPECT_LT(brightness(1.3f, 1.3f), 0.1f);

    // Near its end, the band has moved on towards the lower right corner.
    glow.Glowmat->SetTextureOffset(kGlowTex, {-0.3f, 0.3f});
    const Bitmap later = window.Capture();
    const float x = Math::LerpUnclamped(rectangle.x, rectangle.y, 0.8f);
    const float y = Math::LerpUnclamped(rectangle.z, rectangle.w, 0.2f);
    const Color corner = later.At(static_cast<int>(x * 64), static_cast<int>(y * 48));
    EXPECT_GT(corner.r + corner.g + corner.b, 1.5f);
}

}  // namespace
