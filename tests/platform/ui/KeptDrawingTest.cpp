#include "platform/render/Bitmap.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/FrameComposer.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Shader.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteMask.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Texture.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Masks.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/UiRaycaster.hpp"
#include "support/GameTest.hpp"

#include <cstring>

namespace {

using KeptDrawingTest = GameTest;

/// All that a frame hands to the graphics device, byte for byte.
struct Frame {
    std::vector<std::uint8_t> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::tuple<DrawList::State, std::uint32_t, std::uint32_t, std::uint32_t, int, const Texture*,
                           std::uint8_t, float, std::uint32_t>>
        batches;
    std::vector<std::uint8_t> covers;
    std::vector<std::uint8_t> views;

    bool operator==(const Frame&) const = default;
};

template <class T>
std::vector<std::uint8_t> BytesOf(std::span<const T> items) {
    std::vector<std::uint8_t> bytes(items.size_bytes());
    if (!bytes.empty()) {
        std::memcpy(bytes.data(), items.data(), bytes.size());
    }
    return bytes;
}

Frame Capture(const DrawList& list) {
    Frame frame{BytesOf(list.Vertices()), {list.Indices().begin(), list.Indices().end()}, {}, BytesOf(list.Covers())};
    for (const DrawList::Pass& pass : list.Passes()) {
        const std::vector<std::uint8_t> view = BytesOf(std::span(&pass.worldToClip, 1));
        frame.views.insert(frame.views.end(), view.begin(), view.end());
    }
    const std::vector<std::uint8_t> spaces = BytesOf(list.Spaces());
    frame.views.insert(frame.views.end(), spaces.begin(), spaces.end());
    for (const DrawList::Batch& batch : list.Batches()) {
        frame.batches.emplace_back(batch.state, batch.firstVertex, batch.firstIndex, batch.indexCount,
                                   batch.pictureCount, batch.pictures[0], batch.staleStencilBits, batch.area,
                                   batch.space);
    }
    return frame;
}

/// White on the left and clear on the right.
Ref<Texture> HalfWhite() {
    constexpr int kWidth = 64;
    Bitmap bitmap{kWidth, 1, std::vector<std::uint8_t>(kWidth * Bitmap::kBytesPerPixel)};
    std::fill_n(bitmap.pixels.begin(), bitmap.pixels.size() / 2, 255);
    return Assets::Create<Texture>("HalfWhite", std::move(bitmap));
}

/// A screen with pictures, a raw texture, a text, a fading group and a canvas of its own order, each of which a case
/// may change.
struct Scene {
    /// Each scene cuts a sprite of its own from the texture.
    explicit Scene(const Ref<Texture>& halfWhite) {
        screen.SetParent(&holder, Keep::LocalPose);
        screen.Add<Canvas>();
        Paint(screen, "Left", {1, 0, 0}, {0, 0}, {0.5f, 1});
        Paint(Find("Left"), "Dot", {0, 0, 1}, {0.25f, 0.25f}, {0.75f, 0.75f});
        Image& half = Paint(screen, "Half", Color::White(), {0.5f, 0}, {1, 0.5f}).Get<Image>();
        half.sprite = Sprite::FromTexture(halfWhite);
        half.material = Material::Standard().Copy();
        half.Object().Add<CanvasGroup>();
        SceneObject& faded = Paint(screen, "Faded", {0, 1, 0}, {0, 0.5f}, {1, 1});
        faded.Add<CanvasGroup>().alpha = 0.5f;
        Paint(faded, "Under", {1, 1, 0}, {0, 0}, {0.5f, 1});
        SceneObject& apart = Paint(screen, "Apart", {0, 1, 1}, {0.6f, 0.6f}, {0.9f, 0.9f});
        apart.Add<Canvas>(1);
        Paint(apart, "Inside", {1, 0, 1}, {0, 0}, {0.5f, 0.5f});
        SceneObject& label = screen.AddChild("Label");
        label.Rect().SetAnchors({0, 0}, {1, 0.25f}).SetOffsets({}, {});
        label.Add<Text>("Narenj", 40);
        SceneObject& raw = screen.AddChild("Raw");
        raw.Rect().SetAnchors({0.1f, 0.6f}, {0.4f, 0.9f}).SetOffsets({}, {});
        raw.Add<RawImage>().texture = halfWhite;
        elsewhere.Add<Canvas>();
        Paint(elsewhere, "Far", {1, 0.5f, 0}, {0.1f, 0.1f}, {0.2f, 0.2f});
    }

    ~Scene() {
        const bool isElsewhereInside = elsewhere.Parent();
        holder.DestroyImmediately();
        if (!isElsewhereInside) {
            elsewhere.DestroyImmediately();
        }
    }

    static SceneObject& Paint(SceneObject& parent, std::string name, Color color, Vector2 min, Vector2 max) {
        SceneObject& object = parent.AddChild(std::move(name));
        object.Rect().SetAnchors(min, max).SetOffsets({}, {});
        object.Add<Image>().color = color;
        return object;
    }

    SceneObject& Find(std::string_view path) const { return *screen.FindChild(path); }

    /// What the screen stands in, which a case may make a canvas of.
    SceneObject& holder = SceneObject::Create("Holder");
    SceneObject& screen = SceneObject::Create("Screen");
    /// A screen of its own, with nothing on it.
    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
};

/// An image that counts how often it is drawn.
class CountedImage final : public Image {
public:
    void Draw(DrawList& list, const Matrix4& place, float opacity) override {
        ++draws;
        Image::Draw(list, place, opacity);
    }

    int draws = 0;
};

}  // namespace

// Whatever changes, a frame drawn from what the canvases kept is byte for byte the frame drawn afresh.
TEST_F(KeptDrawingTest, EveryChangeIsDrawnAsIfTheFrameWereDrawnAfresh) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}},
        {"colour", [](Scene& scene) { scene.Find("Left/Dot").Get<Image>().color = Color::White(); }},
        {"fill", [](Scene& scene) { scene.Find("Left").Get<Image>().fillAmount = 0.5f; }},
        {"sprite cut", [](Scene& scene) { scene.Find("Half").Get<Image>().sprite->textureRect = {{40, 0}, {24, 1}}; }},
        {"material",
         [](Scene& scene) {
             Image& image = scene.Find("Half").Get<Image>();
             image.material = Material::Standard().Copy();
             image.material->SetTextureOffset(Property::kMainTex, {0.25f, 0});
         }},
        {"material edited later",
         [](Scene& scene) { scene.Find("Half").Get<Image>().material->SetColor(Color{1, 1, 1, 0.5f}); }},
        {"material blend", [](Scene& scene) { scene.Find("Half").Get<Image>().material->blend = BlendMode::Additive; }},
        {"moved", [](Scene& scene) { scene.Find("Left/Dot").SetLocalPosition({5, 7, 0}); }},
        {"turned", [](Scene& scene) { scene.Find("Left").SetLocalAngle(30); }},
        {"resized", [](Scene& scene) { scene.Find("Left").Rect().SetAnchors({0, 0}, {0.3f, 1}); }},
        {"switched off", [](Scene& scene) { scene.Find("Left/Dot").SetActive(false); }},
        {"graphic disabled", [](Scene& scene) { scene.Find("Half").Get<Image>().SetEnabled(false); }},
        {"graphic added", [](Scene& scene) { scene.Find("Label").Add<Image>().color = Color{1, 0, 0, 0.5f}; }},
        {"graphic removed", [](Scene& scene) { scene.Find("Left").Get<Image>().DestroyImmediately(); }},
        {"object removed", [](Scene& scene) { scene.Find("Left").DestroyImmediately(); }},
        {"order", [](Scene& scene) { scene.Find("Left").SetAsLastSibling(); }},
        {"moved away", [](Scene& scene) { scene.Find("Left/Dot").SetParent(&scene.elsewhere, Keep::LocalPose); }},
        {"moved in", [](Scene& scene) { scene.elsewhere.SetParent(&scene.Find("Left"), Keep::LocalPose); }},
        {"group", [](Scene& scene) { scene.Find("Faded").Get<CanvasGroup>().alpha = 0.25f; }},
        {"group that did not fade", [](Scene& scene) { scene.Find("Half").Get<CanvasGroup>().alpha = 0.5f; }},
        {"group above", [](Scene& scene) { scene.screen.Add<CanvasGroup>().alpha = 0.5f; }},
        {"raw image part", [](Scene& scene) { scene.Find("Raw").Get<RawImage>().uvRect = {{0.25f, 0}, {1.5f, 1}}; }},
        {"text", [](Scene& scene) { scene.Find("Label").Get<Text>().text = "Naranj"; }},
        {"text outline", [](Scene& scene) { scene.Find("Label").Get<Text>().effects.outline = Color{0, 0, 0, 1}; }},
        {"own order given up", [](Scene& scene) { scene.Find("Apart").Get<Canvas>().SetOverrideSorting(false); }},
        {"own canvas switched off", [](Scene& scene) { scene.Find("Apart").Get<Canvas>().SetEnabled(false); }},
        {"canvas added above", [](Scene& scene) { scene.holder.Add<Canvas>(); }},
        {"masked", [](Scene& scene) { scene.Find("Left").Add<RectMask>(); }},
    };
    const Ref<Texture> halfWhite = HalfWhite();
    const auto draw = [this](FrameComposer& composer) {
        StepFrames();
        return Capture(composer.Compose());
    };
    Frame unchanged;
    {
        Scene scene(halfWhite);
        FrameComposer composer;
        unchanged = draw(composer);
    }
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Frame kept;
        Frame fresh;
        {
            Scene scene(halfWhite);
            FrameComposer composer;
            draw(composer);
            draw(composer);
            each.change(scene);
            kept = draw(composer);
        }
        {
            Scene scene(halfWhite);
            each.change(scene);
            FrameComposer composer;
            fresh = draw(composer);
        }
        EXPECT_TRUE(kept == fresh);
        EXPECT_EQ(std::string_view(each.name) == "nothing", fresh == unchanged);
    }
}

// A change below a canvas that has stopped going its own way reaches the canvas that now draws it.
TEST_F(KeptDrawingTest, WhatACanvasDrawsInPlaceStillShowsItsChanges) {
    const Ref<Texture> halfWhite = HalfWhite();
    const auto draw = [this](FrameComposer& composer) {
        StepFrames();
        return Capture(composer.Compose());
    };
    Frame kept;
    Frame fresh;
    {
        Scene scene(halfWhite);
        FrameComposer composer;
        draw(composer);
        scene.Find("Apart").Get<Canvas>().SetOverrideSorting(false);
        draw(composer);
        draw(composer);
        scene.Find("Apart/Inside").SetLocalPosition({3, 4, 0});
        kept = draw(composer);
    }
    {
        Scene scene(halfWhite);
        scene.Find("Apart").Get<Canvas>().SetOverrideSorting(false);
        scene.Find("Apart/Inside").SetLocalPosition({3, 4, 0});
        FrameComposer composer;
        fresh = draw(composer);
    }
    EXPECT_TRUE(kept == fresh);
}

// A picture that fills the view wipes what lies behind it, but only covers it while a sprite mask is open in the pass.
// What a canvas kept from a frame with the mask open is drawn as it would be afresh once the mask is gone.
TEST_F(KeptDrawingTest, APictureThatFillsTheViewWipesOnlyOutsideMasks) {
    struct View {
        View() {
            AttachMainCamera(camera, 1).Object().SetPosition({0, 0, -10});
            masked.sprite = Sprite::FromTexture(HalfWhite());
            masked.maskInteraction = MaskInteraction::VisibleInsideMask;
            masked.sortingOrder = -1;
            masked.Object().Add<SpriteMask>();
            SceneObject& backdrop = screen.AddChild("Backdrop");
            backdrop.Rect().Stretch();
            backdrop.Add<Image>().color = Color{0, 0, 1};
        }

        ~View() {
            for (SceneObject* root : {&camera, &masked.Object(), &screen}) {
                root->DestroyImmediately();
            }
        }

        SceneObject& camera = SceneObject::Create("Camera");
        SpriteRenderer& masked = SceneObject::Create("Masked").Add<SpriteRenderer>();
        SceneObject& screen =
            SceneObject::Build("Screen", nullptr, [](SceneObject& root) { root.Add<Canvas>(CanvasMode::Camera, 0); });
    };
    const auto draw = [this](FrameComposer& composer) {
        StepFrames();
        return Capture(composer.Compose());
    };
    Frame kept;
    Frame fresh;
    {
        View view;
        FrameComposer composer;
        draw(composer);
        draw(composer);
        view.masked.Object().SetActive(false);
        kept = draw(composer);
    }
    {
        View view;
        view.masked.Object().SetActive(false);
        FrameComposer composer;
        fresh = draw(composer);
    }
    EXPECT_TRUE(kept == fresh);
}

// What nothing has changed for is handed over rather than drawn again, even when a canvas below is told again to keep
// its own order.
TEST_F(KeptDrawingTest, WhatHasNotChangedIsNotDrawnAgain) {
    const Ref<Texture> halfWhite = HalfWhite();
    Scene scene(halfWhite);
    SceneObject& object = scene.screen.AddChild("Counted");
    object.Rect().SetAnchors({0.4f, 0.4f}, {0.6f, 0.6f}).SetOffsets({}, {});
    const CountedImage& counted = object.Add<CountedImage>();
    FrameComposer composer;
    for (int frame = 0; frame < 5; ++frame) {
        StepFrames();
        composer.Compose();
        scene.Find("Apart").Get<Canvas>().SetOverrideSorting(true);
    }
    EXPECT_EQ(counted.draws, 1);
}

// A canvas whose backdrop fills the screen, and so wipes what was drawn before it, is handed over as well.
TEST_F(KeptDrawingTest, ACanvasThatFillsTheScreenIsHandedOverWithItsWipe) {
    const auto draw = [this](FrameComposer& composer, int frames) {
        SceneObject& screen = SceneObject::Build("Screen", nullptr, [](SceneObject& root) { root.Add<Canvas>(); });
        SceneObject& backdrop = screen.AddChild("Backdrop");
        backdrop.Rect().Stretch();
        const CountedImage& counted = backdrop.Add<CountedImage>();
        Scene::Paint(screen, "Dot", {1, 0, 0}, {0.25f, 0.25f}, {0.75f, 0.75f});
        Frame frame;
        for (int i = 0; i < frames; ++i) {
            StepFrames();
            frame = Capture(composer.Compose());
        }
        const int draws = counted.draws;
        screen.DestroyImmediately();
        return std::pair(frame, draws);
    };
    FrameComposer keeping;
    const auto [kept, draws] = draw(keeping, 3);
    FrameComposer fresh;
    EXPECT_TRUE(kept == draw(fresh, 1).first);
    EXPECT_EQ(draws, 1);
}

/// Draws each frame of one scene twice: from what was kept from the frames before, and afresh.
struct TwoWays {
    std::pair<Frame, Frame> Compose() {
        Frame kept = Capture(keeping.Compose());
        DrawList::AllowRepeats(false);
        Frame fresh = Capture(afresh.Compose());
        DrawList::AllowRepeats(true);
        return {std::move(kept), std::move(fresh)};
    }

    FrameComposer keeping;
    FrameComposer afresh;
};

// What a canvas in the world kept is placed anew when the camera moves: each change of view gives the frame that
// drawing afresh would, whether it brings something into view, takes it out, or stops the backdrop filling the view.
TEST_F(KeptDrawingTest, ACanvasSeenThroughAMovingCameraIsDrawnAsIfAfresh) {
    struct View {
        View() {
            AttachMainCamera(camera, 480).Object().SetPosition({0, 0, -10});
            sign.Rect().SetSize({540, 960});
            SceneObject& backdrop = sign.AddChild("Backdrop");
            backdrop.Rect().Stretch();
            backdrop.Add<Image>().color = Color{0, 0, 1};
            Scene::Paint(sign, "Near", {1, 0, 0}, {0.4f, 0.4f}, {0.6f, 0.6f});
            Scene::Paint(sign, "Beyond", {0, 1, 0}, {1.2f, 0.4f}, {1.4f, 0.6f});
            SceneObject& window = Scene::Paint(sign, "Window", {1, 1, 1}, {0.1f, 0.7f}, {0.5f, 0.9f});
            window.Add<RectMask>();
            Scene::Paint(window, "Through", {1, 0, 1}, {-0.5f, 0.25f}, {0.75f, 0.75f});
            SceneObject& counted = sign.AddChild("Counted");
            counted.Rect().SetAnchors({0.7f, 0.1f}, {0.8f, 0.2f}).SetOffsets({}, {});
            draws = &counted.Add<CountedImage>();
            SceneObject& told = sign.AddChild("Told");
            told.Rect().SetAnchors({-0.45f, 0.7f}, {-0.2f, 0.8f}).SetOffsets({}, {});
            told.Add<Text>("Narenj", 40);
        }

        ~View() {
            camera.DestroyImmediately();
            sign.DestroyImmediately();
        }

        SceneObject& camera = SceneObject::Create("Camera");
        SceneObject& sign =
            SceneObject::Build("Sign", nullptr, [](SceneObject& root) { root.Add<Canvas>(CanvasMode::World, 0); });
        const CountedImage* draws = nullptr;
    };
    struct Case {
        const char* name;
        std::function<void(Camera&)> change;
        bool isPlacedAnew;
        std::function<void(Camera&)> start = [](Camera&) {};
        bool redrawnFirst = false;
        bool masked = false;
    };
    const Case cases[] = {
        {"a small pan", [](Camera& camera) { camera.Object().SetPosition({3, -2, -10}); }, true},
        {"zoomed out", [](Camera& camera) { camera.orthographicSize = 500; }, true},
        {"something comes into view", [](Camera& camera) { camera.Object().SetPosition({400, 0, -10}); }, false},
        {"something leaves the view", [](Camera& camera) { camera.orthographicSize = 40; }, false},
        {"the window's edge moves on screen", [](Camera& camera) { camera.Object().SetPosition({-60, 0, -10}); },
         false},
        {"turned", [](Camera& camera) { camera.Object().SetLocalAngle(1); }, true},
        {"the backdrop comes to fill the view", [](Camera& camera) { camera.orthographicSize = 480; }, true,
         [](Camera& camera) { camera.orthographicSize = 500; }},
        {"only what was asked about comes into view",
         [](Camera& camera) {
             camera.Object().SetPosition({120, 0, -10});
             camera.orthographicSize = 600;
         },
         false},
        {"only a text comes into view",
         [](Camera& camera) {
             camera.Object().SetPosition({-120, 0, -10});
             camera.orthographicSize = 600;
         },
         false},
        {"redrawn from what its pictures kept, then zoomed in", [](Camera& camera) { camera.orthographicSize = 490; },
         true, [](Camera& camera) { camera.orthographicSize = 500; }, true},
        {"within a sprite mask, the backdrop comes to fill the view",
         [](Camera& camera) { camera.orthographicSize = 480; }, true,
         [](Camera& camera) { camera.orthographicSize = 500; }, false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        View view;
        each.start(view.camera.Get<Camera>());
        SpriteRenderer* masked = nullptr;
        if (each.masked) {
            masked = &SceneObject::Create("Masked").Add<SpriteRenderer>();
            masked->sprite = Sprite::FromTexture(HalfWhite());
            masked->maskInteraction = MaskInteraction::VisibleInsideMask;
            masked->sortingOrder = -1;
            masked->Object().Add<SpriteMask>();
        }
        TwoWays ways;
        StepFrames();
        Frame before = ways.Compose().first;
        if (each.redrawnFirst) {
            view.sign.FindChild("Near")->Get<Image>().color = Color{0.5f, 0, 0};
            StepFrames();
            // Only the keeping composer, so that what the canvas keeps was recorded through its pictures' memos.
            before = Capture(ways.keeping.Compose());
        }
        each.change(view.camera.Get<Camera>());
        StepFrames();
        const int draws = view.draws->draws;
        const Frame kept = Capture(ways.keeping.Compose());
        const bool wasPlacedAnew = view.draws->draws == draws;
        DrawList::AllowRepeats(false);
        EXPECT_TRUE(kept == Capture(ways.afresh.Compose()));
        DrawList::AllowRepeats(true);
        EXPECT_FALSE(kept == before);
        EXPECT_TRUE(wasPlacedAnew || !each.isPlacedAnew);
        // And once more, now that the view holds still.
        StepFrames();
        const auto [keptAgain, freshAgain] = ways.Compose();
        EXPECT_TRUE(keptAgain == freshAgain);
        if (masked) {
            masked->Object().DestroyImmediately();
        }
    }
}

// A screen canvas goes wherever its camera goes, and so stays where it was on the screen: however the camera pans,
// zooms or turns, nothing below it is drawn again, and the list hands over the same bytes, which show where the world's
// matrices would put them.
TEST_F(KeptDrawingTest, AScreenCanvasFollowsItsCameraWithoutBeingDrawnAgain) {
    const Ref<Texture> halfWhite = HalfWhite();
    Scene scene(halfWhite);
    Camera& camera = AttachMainCamera(SceneObject::Create("Camera"), 480);
    camera.Object().SetPosition({0, 0, -10});
    scene.screen.Get<Canvas>().mode = CanvasMode::Camera;
    SceneObject& counted = scene.Find("Left").AddChild("Counted");
    counted.Rect().SetAnchors({0.2f, 0.2f}, {0.4f, 0.3f}).SetOffsets({}, {});
    counted.SetLocalAngle(10);
    const CountedImage& draws = counted.Add<CountedImage>();
    TwoWays ways;
    StepFrames();
    ways.Compose();
    StepFrames();
    const Frame before = ways.Compose().first;
    const std::vector<Matrix4> spacesBefore(ways.keeping.LastFrame().Spaces().begin(),
                                            ways.keeping.LastFrame().Spaces().end());

    const std::function<void(Camera&)> moves[] = {
        [](Camera& seen) { seen.Object().SetPosition({30, -20, -10}); },
        [](Camera& seen) { seen.orthographicSize = 300; },
        [](Camera& seen) { seen.Object().SetLocalAngle(20); },
    };
    for (const auto& move : moves) {
        move(camera);
        StepFrames();
        const int drawsBefore = draws.draws;
        const Frame kept = Capture(ways.keeping.Compose());
        EXPECT_EQ(draws.draws, drawsBefore);
        DrawList::AllowRepeats(false);
        EXPECT_TRUE(kept == Capture(ways.afresh.Compose()));
        DrawList::AllowRepeats(true);
        EXPECT_TRUE(kept.vertices == before.vertices);
        const std::span<const Matrix4> spaces = ways.keeping.LastFrame().Spaces();
        EXPECT_TRUE(spaces.size() == spacesBefore.size() &&
                    std::memcmp(spaces.data(), spacesBefore.data(), spaces.size_bytes()) == 0);

        // The first corner of the counted picture, through its batch's space and through the world.
        const DrawList& list = ways.keeping.LastFrame();
        const Vector3 corner = counted.Rect().WorldCorners()[0];
        const Vector4 inWorld = camera.WorldToClip() * Vector4(corner, 1);
        bool found = false;
        for (const DrawList::Pass& pass : list.Passes()) {
            for (const DrawList::Batch& batch : list.Batches().subspan(pass.firstBatch, pass.batchCount)) {
                for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
                    const Vector4 shown =
                        list.ToClipOf(batch, pass) * Vector4(list.Vertices()[list.Indices()[i]].position, 1);
                    found = found || glm::length(Vector2(shown) - Vector2(inWorld)) < 1e-4f;
                }
            }
        }
        EXPECT_TRUE(found);
    }
    camera.Object().DestroyImmediately();
}

// A screen canvas that stands in something scaled is fitted to its view all the same: what it draws shows where its
// objects stand through the view, and is hit there.
TEST_F(KeptDrawingTest, AScreenCanvasInAScaledHolderShowsWhereItIsHit) {
    for (const CanvasMode mode : {CanvasMode::Overlay, CanvasMode::Camera}) {
        const Ref<Texture> halfWhite = HalfWhite();
        Scene scene(halfWhite);
        scene.holder.SetLocalScale(2);
        Camera& camera = AttachMainCamera(SceneObject::Create("Camera"), 480);
        camera.Object().SetPosition({0, 0, -10});
        scene.screen.Get<Canvas>().mode = mode;
        SceneObject& marker = scene.Find("Left").AddChild("Marker");
        marker.Rect().SetAnchors({0.2f, 0.3f}, {0.4f, 0.45f}).SetOffsets({}, {});
        marker.Add<Image>();
        StepFrames();
        FrameComposer composer;
        const DrawList& list = composer.Compose();

        // The world's view of a point, as a cast sees it.
        const bool isOverlay = mode == CanvasMode::Overlay;
        const Vector2 pixels = isOverlay ? Screen::Size() : camera.PixelSize();
        const auto toClip = [&](Vector3 point) {
            return isOverlay ? Vector2(point) / pixels * 2.0f - 1.0f
                             : Vector2(camera.WorldToClip() * Vector4(point, 1));
        };
        // Where the marker's centre shows: its root's rectangle fills the view.
        const Vector3 centre = marker.TransformPoint(Vector3(marker.Rect().Bounds().Center(), 0));
        const Vector2 shown = Vector2(scene.screen.InverseTransformPoint(centre)) * 2.0f / scene.screen.Rect().Size();
        EXPECT_LT(glm::length(shown - toClip(centre)), 1e-4f) << "mode " << static_cast<int>(mode);
        // Some vertex that the device is handed lands on the marker's first corner as the world has it.
        const Vector2 corner = toClip(marker.Rect().WorldCorners()[0]);
        bool isCornerDrawn = false;
        for (const DrawList::Pass& pass : list.Passes()) {
            for (const DrawList::Batch& batch : list.Batches().subspan(pass.firstBatch, pass.batchCount)) {
                for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
                    const Vector4 drawn =
                        list.ToClipOf(batch, pass) * Vector4(list.Vertices()[list.Indices()[i]].position, 1);
                    isCornerDrawn = isCornerDrawn || glm::length(Vector2(drawn) - corner) < 1e-4f;
                }
            }
        }
        EXPECT_TRUE(isCornerDrawn) << "mode " << static_cast<int>(mode);

        UiRaycaster raycaster;
        EXPECT_EQ(raycaster.CastForTopmost((shown + 1.0f) * 0.5f * pixels).object.Get(), &marker)
            << "mode " << static_cast<int>(mode);
        camera.Object().DestroyImmediately();
    }
}

// A canvas that stood alone for a while, and was fitted to the screen meanwhile, is drawn where it stands once a canvas
// above takes it in again.
TEST_F(KeptDrawingTest, ACanvasThatWasARootForAWhileIsDrawnWhereItNowStands) {
    const Ref<Texture> halfWhite = HalfWhite();
    Scene scene(halfWhite);
    SceneObject& sheet = scene.screen.AddChild("Sheet");
    sheet.Rect().Stretch(100, 0, -100, 0);
    sheet.Add<Canvas>(2).mode = CanvasMode::Overlay;
    Scene::Paint(sheet, "OnSheet", {1, 0, 0}, {0.1f, 0.1f}, {0.3f, 0.3f});
    TwoWays ways;
    for (int frame = 0; frame < 2; ++frame) {
        StepFrames();
        ways.Compose();
    }
    scene.screen.Get<Canvas>().DestroyImmediately();
    StepFrames();
    ways.Compose();
    scene.screen.Add<Canvas>();
    StepFrames();
    const auto [kept, fresh] = ways.Compose();
    EXPECT_TRUE(kept == fresh);
}

// What lies out of sight and has not moved is passed over without asking its pictures whether they changed; whatever
// they did meanwhile shows as drawing afresh would once the camera brings them into view.
TEST_F(KeptDrawingTest, WhatChangesOutOfSightShowsOnceInView) {
    /// An image that counts how often a canvas asks whether it has changed.
    class AskedImage final : public Image {
    public:
        bool DrawsAsRemembered() override {
            ++asks;
            return Image::DrawsAsRemembered();
        }

        int asks = 0;
    };
    static constexpr Shader kPlacing{.vertex =
                                         "vec3 Place(vec3 worldPosition, int vertexIndex) { return worldPosition; }"};
    struct Case {
        const char* name;
        std::function<void(SceneObject& far)> change;
        std::function<void(SceneObject& far)> start = [](SceneObject&) {};
        /// A picture that shows from the start is asked each frame.
        bool isOutOfSight = true;
    };
    const auto image = [](SceneObject& far) -> AskedImage& { return far.Get<AskedImage>(); };
    const Case cases[] = {
        {"recoloured", [&](SceneObject& far) { image(far).color = Color{0, 1, 0}; }},
        {"refilled", [&](SceneObject& far) { image(far).fillAmount = 0.5f; }},
        {"faded out and back in",
         [&](SceneObject& far) {
             image(far).color = Color{1, 0, 0, 0};
             image(far).color = Color{1, 0, 0, 0.5f};
         }},
        {"sprite cut", [&](SceneObject& far) { image(far).sprite->textureRect = {{40, 0}, {24, 1}}; }},
        {"given a shader that places its vertices",
         [&](SceneObject& far) {
             image(far).material = Material::Standard().Copy();
             image(far).material->shader = &kPlacing;
         }},
        {"a raw image given a shader that places its vertices",
         [](SceneObject& far) {
             RawImage& raw = far.FindChild("Raw")->Get<RawImage>();
             raw.material = Material::Standard().Copy();
             raw.material->shader = &kPlacing;
         },
         [&](SceneObject& far) {
             SceneObject& raw = far.AddChild("Raw");
             raw.Rect().Stretch();
             raw.Add<RawImage>().texture = image(far).sprite->texture;
         }},
        {"keeping its shape about a pivot beyond its rectangle, which lies out of sight",
         [&](SceneObject& far) { image(far).color = Color{0, 0, 1}; },
         [&](SceneObject& far) {
             // The rectangle lies above the view, and the flat picture shrinks towards a pivot in the middle of it.
             image(far).preserveAspect = true;
             far.Rect().SetAnchors({0.4f, 1.5f}, {0.6f, 1.7f}).SetOffsets({}, {});
             far.Rect().SetPivot({0.5f, -3});
         },
         false},
    };
    const Ref<Texture> halfWhite = HalfWhite();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SceneObject& camera = SceneObject::Create("Camera");
        AttachMainCamera(camera, 480).Object().SetPosition({0, 0, -10});
        SceneObject& sign =
            SceneObject::Build("Sign", nullptr, [](SceneObject& root) { root.Add<Canvas>(CanvasMode::World, 0); });
        sign.Rect().SetSize({540, 960});
        SceneObject& far = sign.AddChild("Far");
        far.Rect().SetAnchors({1.5f, 0.4f}, {1.7f, 0.6f}).SetOffsets({}, {});
        far.Add<Canvas>(1);
        far.Add<AskedImage>().sprite = Sprite::FromTexture(halfWhite);
        each.start(far);

        TwoWays ways;
        for (int frame = 0; frame < 3; ++frame) {
            StepFrames();
            const auto [kept, fresh] = ways.Compose();
            EXPECT_TRUE(kept == fresh);
        }
        const int asks = image(far).asks;
        each.change(far);
        StepFrames();
        const auto [keptBefore, freshBefore] = ways.Compose();
        EXPECT_TRUE(keptBefore == freshBefore);
        EXPECT_EQ(image(far).asks == asks, each.isOutOfSight);

        EXPECT_EQ(keptBefore.vertices.empty(), each.isOutOfSight);

        camera.SetPosition({480, 0, -10});
        StepFrames();
        const auto [kept, fresh] = ways.Compose();
        EXPECT_TRUE(kept == fresh);
        EXPECT_TRUE(kept.vertices.empty() != each.isOutOfSight);

        // Drawn in view first, then passed over while out of sight and changed, and seen again as it was drawn.
        for (const Vector3& place : {Vector3(480, 0, -10), Vector3(0, 0, -10), Vector3(480, 0, -10)}) {
            if (place.x == 0) {
                image(far).color = Color{0.25f, 0.5f, 1};
            }
            camera.SetPosition(place);
            StepFrames();
            const auto [keptAgain, freshAgain] = ways.Compose();
            EXPECT_TRUE(keptAgain == freshAgain);
        }
        camera.DestroyImmediately();
        sign.DestroyImmediately();
    }
}

// A picture that changes every frame is drawn afresh alone: the canvas keeps the rest, down to the siblings of the busy
// one, and each frame is still the frame drawn afresh, whether it moves, switches off, fades or is put in another
// order, or the canvas's own object changes.
TEST_F(KeptDrawingTest, ABusyPictureLeavesWhatItsNeighboursDrewAsItWas) {
    struct Step {
        const char* name;
        std::function<void(Scene&)> change;
    };
    const auto moveDot = [](float x) {
        return [x](Scene& scene) { scene.Find("Left/Dot").SetLocalPosition({x, 7, 0}); };
    };
    const Step steps[] = {
        {"moved", moveDot(1)},
        {"moved again", moveDot(2)},
        {"and again", moveDot(3)},
        {"and again", moveDot(4)},
        {"and again", moveDot(5)},
        {"and again", moveDot(6)},
        {"and again", moveDot(7)},
        {"and again", moveDot(8)},
        {"recoloured", [](Scene& scene) { scene.Find("Left/Dot").Get<Image>().color = Color::White(); }},
        {"nothing", [](Scene&) {}},
        {"shape mask", [](Scene& scene) { scene.Find("Left").Add<Mask>(); }},
        {"mask picture hidden", [](Scene& scene) { scene.Find("Left").Get<Mask>().showMaskGraphic = false; }},
        {"switched off", [](Scene& scene) { scene.Find("Left/Dot").SetActive(false); }},
        {"faded", [](Scene& scene) { scene.Find("Faded").Get<CanvasGroup>().alpha = 0.25f; }},
        {"group above", [](Scene& scene) { scene.screen.Add<CanvasGroup>().alpha = 0.5f; }},
        {"order", [](Scene& scene) { scene.Find("Label").SetAsFirstSibling(); }},
        {"masked", [](Scene& scene) { scene.Find("Left").Add<RectMask>(); }},
        {"removed", [](Scene& scene) { scene.Find("Half").DestroyImmediately(); }},
        {"the screen's own picture", [](Scene& scene) { scene.screen.Add<Image>().color = Color{0, 0, 0, 0.5f}; }},
    };
    const Ref<Texture> halfWhite = HalfWhite();
    Scene scene(halfWhite);
    SceneObject& neighbour = scene.Find("Left").AddChild("Neighbour");
    neighbour.Rect().SetAnchors({0.6f, 0.6f}, {0.9f, 0.9f}).SetOffsets({}, {});
    const CountedImage& still = neighbour.Add<CountedImage>();
    TwoWays ways;
    int keptDraws = 0;
    int drawsOnceSplit = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(scene);
        StepFrames();
        const int draws = still.draws;
        const Frame kept = Capture(ways.keeping.Compose());
        keptDraws += still.draws - draws;
        DrawList::AllowRepeats(false);
        EXPECT_TRUE(kept == Capture(ways.afresh.Compose()));
        DrawList::AllowRepeats(true);
        // A few frames of a busy picture, and the canvas and the picture's parent keep each child apart.
        if (&step == &steps[7]) {
            drawsOnceSplit = keptDraws;
        }
        if (std::string_view(step.name) == "nothing") {
            EXPECT_EQ(keptDraws, drawsOnceSplit);
        }
    }
}

// A run that closes a clip opened before it, or leaves one open, is never added again: its replay would leave the
// list's clips otherwise than drawing it did.
TEST_F(KeptDrawingTest, ARunThatUnbalancesTheClipsIsNotKept) {
    DrawList list;
    list.BeginPass(nullptr, Matrix4(1), std::nullopt);
    const Rectangle half{{-0.5f, -0.5f}, {1, 1}};
    DrawList::Recording balanced;
    DrawList::Recording closing;
    DrawList::Recording leaving;
    list.PushClip(half, Matrix4(1));
    list.BeginRecording(balanced);
    list.PushClip(half, Matrix4(1));
    list.PopClip();
    list.EndRecording();
    list.BeginRecording(closing);
    list.PopClip();
    list.EndRecording();
    list.BeginRecording(leaving);
    list.PushClip(half, Matrix4(1));
    list.EndRecording();
    list.PopClip();
    EXPECT_TRUE(balanced.IsComplete());
    EXPECT_FALSE(closing.IsComplete());
    EXPECT_FALSE(leaving.IsComplete());
}
