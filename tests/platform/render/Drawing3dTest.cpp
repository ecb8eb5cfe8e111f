/*
 * Renders small lit 3D scenes and checks chosen pixels of the captured frame. The Drawing3dTest
 * fixture owns a camera, a sun and a root object; a test hangs shapes under the root, captures a
 * frame, probes it at viewport points, then often changes something and captures again. A few
 * tests skip the window, begin a pass on a DrawList by hand and inspect the vertices that
 * renderers or quads put into it. The orchard at the end builds a larger scene from merged meshes,
 * saves it as a picture and limits its draw calls.
 */
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/render/Shader.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Sun.hpp"
#include "platform/render/Texture.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "support/PixelTest.hpp"

#include <filesystem>

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kNoRim{0, 0, 0, 0};

float Brightness(const Color& color) {
    return color.r + color.g + color.b;
}

Ref<Sprite> WhiteSquare() {
    constexpr int kSide = 16;
    Bitmap bitmap{kSide, kSide, std::vector<std::uint8_t>(Bitmap::kBytesPerPixel * kSide * kSide, 255)};
    Ref<Sprite> sprite = Sprite::FromTexture(Assets::Create<Texture>("White", std::move(bitmap)));
    sprite->pixelsPerUnit = kSide;
    return sprite;
}

/// A perspective camera at z = -6 that looks along z at the origin, and a sun that shines the same way.
class Drawing3dTest : public PixelTest {
protected:
    // Members are initialised before this body runs, so the camera and the sun already exist here.
    // The camera's 40 degrees are the vertical angle: in the plane z = 0, six units away, it sees
    // 6 * tan(20) = 2.18 units up and down and, at 64 by 48, 2.91 to either side. A shape at x =
    // -0.6 thus shows at viewport x = 0.5 - 0.6 / 5.82 = 0.4, which is where many of the probes
    // below come from.
    Drawing3dTest() {
        Screen::SetSize(64, 48);
        camera.Object().SetPosition({0, 0, -6});
        camera.background = Color{0, 0, 0, 1};
        sun.color = Color::White();
        sun.ambient = Color{0.3f, 0.3f, 0.3f, 1};
        sun.intensity = 0.7f;
    }

    // Every shape gets its own copy of the lit material, so that a test can later change the
    // SharedMaterial() of one shape without changing the others or Material::Lit() itself. The rim
    // is put out because light added at the edges would blur the strict colour checks; the rim
    // test turns it on again for its ball.
    MeshRenderer& AddShape(const Mesh& mesh, const Color& color, Vector3 position, Quaternion rotation = {}) {
        SceneObject& object = root.AddChild("Shape");
        object.SetLocalPosition(position);
        object.SetLocalRotation(rotation);
        auto& renderer = object.Add<MeshRenderer>();
        renderer.mesh = mesh;
        Material& material = Material::Lit().Copy();
        material.SetColor(color);
        material.SetColor(Property::kRimColor, kNoRim);
        renderer.SetSharedMaterial(material);
        return renderer;
    }

    Bitmap Frame() { return window.Capture(); }

    // Viewport coordinates run from 0 to 1 with y upwards, and the product is cut down to a whole
    // pixel: {0.3, 0.5} in a 64 by 48 frame reads pixel (19, 24). Both coordinates must stay below
    // 1, since 1 itself would land one pixel past the last.
    static Color At(const Bitmap& frame, Vector2 viewport) {
        return frame.At(static_cast<int>(viewport.x * static_cast<float>(frame.width)),
                        static_cast<int>(viewport.y * static_cast<float>(frame.height)));
    }

    // The wanted channel only has to exceed 0.1, because shading may darken a face, while the
    // other two must be all but absent. A blend of two shapes' colours therefore fails each of
    // these checks.
    static bool IsRed(const Color& color) { return color.r > 0.1f && color.g < 0.02f && color.b < 0.02f; }
    static bool IsGreen(const Color& color) { return color.g > 0.1f && color.r < 0.02f && color.b < 0.02f; }
    static bool IsBlack(const Color& color) { return Brightness(color) < 0.02f; }

    Camera& camera = AttachPerspectiveCamera(SceneObject::Create("Camera"), 40);
    Sun& sun = SceneObject::Create("Sun").Add<Sun>();
    SceneObject& root = SceneObject::Create("Root");
};

TEST_F(Drawing3dTest, WhereTwoMeshesCrossTheNearerShowsWhicheverIsDrawnFirst) {
    // Two plates through the origin, turned opposite ways about y: the red one's right end comes towards the camera.
    const Mesh plate = MeshShapes::Box({3, 1, 0.1f});
    MeshRenderer& red = AddShape(plate, kRed, {}, Math::AngleAxis(40, Math::kUp));
    MeshRenderer& green = AddShape(plate, kGreen, {}, Math::AngleAxis(-40, Math::kUp));
    const Bitmap first = Frame();
    // The probe at 0.3 looks through x = -1.16 in the plane z = 0 and meets the left end of the
    // green plate, which is turned towards the camera; 0.7 is its mirror image for the red one. At
    // 0.9 up the view passes well above both plates. How they meet in the middle is covered by the
    // comparisons of whole frames below.
    EXPECT_TRUE(IsGreen(At(first, {0.3f, 0.5f})));
    EXPECT_TRUE(IsRed(At(first, {0.7f, 0.5f})));
    EXPECT_TRUE(IsBlack(At(first, {0.5f, 0.9f})));

    red.sortingOrder = 1;
    green.sortingOrder = 0;
    EXPECT_EQ(Frame(), first);
    red.sortingOrder = 0;
    green.sortingOrder = 1;
    EXPECT_EQ(Frame(), first);
}

TEST_F(Drawing3dTest, OnlyTheFacesTurnedTowardsTheViewerAreDrawn) {
    // The quad's own front looks along -z, at the camera, and its normals are set to agree with
    // that. Turned by 180 degrees, the same mesh shows the camera its back, which must not be
    // drawn.
    Mesh quad = Mesh::Quad();
    quad.normals.assign(4, -Math::kForward);
    MeshRenderer& facing = AddShape(quad, kRed, {-0.6f, 0, 0});
    MeshRenderer& turned = AddShape(quad, kGreen, {0.6f, 0, 0}, Math::AngleAxis(180, Math::kUp));
    const Bitmap both = Frame();
    EXPECT_TRUE(IsRed(At(both, {0.4f, 0.5f})));
    EXPECT_TRUE(IsBlack(At(both, {0.6f, 0.5f})));

    // From behind, it is the other way round; a box from anywhere shows its outside.
    camera.Object().SetPosition({0, 0, 6});
    camera.Object().SetRotation(Math::AngleAxis(180, Math::kUp));
    const Bitmap behind = Frame();
    // Seen from the other side, left and right change places: the green quad at x = 0.6 now shows
    // at viewport 0.4 and has its front to the camera, while the red one's place at 0.6 stays
    // black.
    EXPECT_TRUE(IsGreen(At(behind, {0.4f, 0.5f})));
    EXPECT_TRUE(IsBlack(At(behind, {0.6f, 0.5f})));

    facing.Object().SetActive(false);
    turned.Object().SetActive(false);
    MeshRenderer& box = AddShape(MeshShapes::Box(Vector3(1)), kBlue, {});
    // The eyes look from the front, from a corner and from below. The last one stands 0.1 off the
    // vertical, because a look rotation straight along the up axis leaves the turn about that axis
    // undefined.
    for (const Vector3& eye : {Vector3(0, 0, -6), Vector3(4, 3, 2), Vector3(0, -6, 0.1f)}) {
        camera.Object().SetPosition(eye);
        camera.Object().SetRotation(Math::LookRotation(-eye));
        const Color middle = At(Frame(), {0.5f, 0.5f});
        EXPECT_GT(middle.b, 0.1f);
        EXPECT_LT(middle.r + middle.g, 0.02f);
    }
    // Turned inside out by a mirroring scale, its faces still show their outside, which hides what lies within.
    AddShape(MeshShapes::Box(Vector3(0.5f)), kRed, {});
    box.Object().SetLocalScale({-1, 1, 1});
    // A scale of -1 along one axis reverses the winding of every triangle. If culling did not
    // allow for that, the near faces would vanish and the red box of half the size would show from
    // inside. The camera still stands where the loop above left it.
    const Color mirrored = At(Frame(), {0.5f, 0.5f});
    EXPECT_GT(mirrored.b, 0.1f);
    EXPECT_LT(mirrored.r + mirrored.g, 0.02f);
}

TEST_F(Drawing3dTest, ARenderTextureShowsTheFacesTurnedTowardsTheViewerTheRightWayUp) {
    // Its rows run the other way up, which turns round the corners of every triangle drawn into it.
    constexpr int kShownLayer = 3;
    Mesh quad = Mesh::Quad();
    quad.normals.assign(4, -Math::kForward);
    AddShape(quad, kRed, {-0.6f, 0.5f, 0});
    AddShape(quad, kGreen, {0.6f, 0.5f, 0}, Math::AngleAxis(180, Math::kUp));
    // The first camera must not see the layer of the surface that shows its own texture, and the
    // display camera below sees nothing but that layer, so the two pictures cannot mix.
    camera.cullingMask = ~(1U << kShownLayer);
    camera.targetTexture = Assets::Create<RenderTexture>("Film", 64, 48);

    // Another camera shows the texture over the whole screen.
    Camera& display = AttachCamera(SceneObject::Create("Display"), 1);
    display.depth = 1;
    display.cullingMask = 1U << kShownLayer;
    SceneObject& screen = SceneObject::Create("Screen");
    screen.SetLayer(kShownLayer);
    // The display camera sees one unit up and one down, so a unit quad scaled to 2 * 4 / 3 = 2.67
    // by 2 fills its view exactly and viewport points in the final frame match those in the
    // texture.
    screen.SetLocalScale({2 * display.Aspect(), 2, 1});
    auto& shown = screen.Add<MeshRenderer>();
    shown.mesh = Mesh::Quad();
    shown.OwnMaterial().SetTexture(Property::kMainTex, camera.targetTexture);

    const Bitmap frame = Frame();
    // Both quads are centred at y = 0.5, which is about 0.61 up the view. Were the texture upside
    // down, the red would turn up at 0.4 instead, where the last check wants black; were the
    // culling reversed, the green quad would show and the red one would not.
    EXPECT_TRUE(IsRed(At(frame, {0.4f, 0.6f})));
    EXPECT_TRUE(IsBlack(At(frame, {0.6f, 0.6f})));
    EXPECT_TRUE(IsBlack(At(frame, {0.4f, 0.4f})));
}

TEST_F(Drawing3dTest, AFaceTurnedToTheSunIsBrighterThanOneTurnedAway) {
    // The camera sees two faces of the box, one on each side of its middle.
    AddShape(MeshShapes::Box(Vector3(2)), Color::White(), {}, Math::AngleAxis(45, Math::kUp));
    SceneObject& light = sun.Object();
    light.SetRotation(Math::LookRotation(Math::kRight));
    const Bitmap fromTheLeft = Frame();
    // Turned by 45 degrees, the box points an edge at the camera, with the left face at 0.4 and
    // the right one at 0.6. A sun that shines along +x comes from the left and reaches only the
    // left face of the two. The ambient light alone sums to 0.9 over the three channels.
    const float leftFace = Brightness(At(fromTheLeft, {0.4f, 0.5f}));
    const float rightFace = Brightness(At(fromTheLeft, {0.6f, 0.5f}));
    EXPECT_GT(leftFace, rightFace + 0.3f);
    // A face that the sun does not reach still has the ambient light.
    EXPECT_GT(rightFace, 0.5f);

    light.SetRotation(Math::LookRotation(-Math::kRight));
    const Bitmap fromTheRight = Frame();
    // The box looks the same from left and right, so reversing the sun has to swap the two
    // brightnesses measured before, within a small tolerance.
    EXPECT_NEAR(Brightness(At(fromTheRight, {0.6f, 0.5f})), leftFace, 0.05f);
    EXPECT_NEAR(Brightness(At(fromTheRight, {0.4f, 0.5f})), rightFace, 0.05f);
}

TEST_F(Drawing3dTest, ALitFaceShowsItsTextureAsTheMaterialMapsIt) {
    // Red on its left half, green on its right; the quad shows it whole, the right way round.
    constexpr int kSide = 8;
    Bitmap halves{kSide, kSide, std::vector<std::uint8_t>(Bitmap::kBytesPerPixel * kSide * kSide)};
    for (int i = 0; i < kSide * kSide; ++i) {
        const bool isRight = i % kSide >= kSide / 2;
        // The temporary array lives until the end of the whole statement, so the pointer from
        // data() stays valid while copy_n reads its four bytes.
        std::copy_n(std::array<std::uint8_t, 4>{isRight ? std::uint8_t{0} : std::uint8_t{255},
                                                isRight ? std::uint8_t{255} : std::uint8_t{0}, 0, 255}
                        .data(),
                    4, halves.pixels.begin() + i * Bitmap::kBytesPerPixel);
    }
    Mesh quad = Mesh::Quad();
    quad.normals.assign(4, -Math::kForward);
    MeshRenderer& picture = AddShape(quad, Color::White(), {});
    picture.Object().SetLocalScale(Vector3(3));
    picture.SharedMaterial().SetTexture(Property::kMainTex, Assets::Create<Texture>("Halves", std::move(halves)));
    const Bitmap plain = Frame();
    EXPECT_TRUE(IsRed(At(plain, {0.4f, 0.5f})));
    EXPECT_TRUE(IsGreen(At(plain, {0.6f, 0.5f})));

    // Shifted by half, the right half of the picture shows on the left of the face.
    picture.SharedMaterial().SetTextureOffset(Property::kMainTex, {0.5f, 0});
    // Viewport 0.4 is x = -0.58 on a face three units wide, so it reads the texture at 0.5 - 0.58
    // / 3 = 0.31 across. With the offset that becomes 0.81, in the green half.
    EXPECT_TRUE(IsGreen(At(Frame(), {0.4f, 0.5f})));
}

TEST_F(Drawing3dTest, ARimBrightensWhatIsSeenEdgeOn) {
    MeshRenderer& ball = AddShape(MeshShapes::Sphere(1.5f, 24), Color::White(), {});
    // Without the sun only the ambient light is left, which does not depend on where a surface
    // faces. Any difference between the two frames then comes from the rim colour alone.
    sun.intensity = 0;
    const Bitmap plain = Frame();
    ball.SharedMaterial().SetColor(Property::kRimColor, Color{1, 1, 1, 1});
    const Bitmap rimmed = Frame();
    // Its middle faces the viewer, and its outline does not.
    EXPECT_NEAR(Brightness(At(rimmed, {0.5f, 0.5f})), Brightness(At(plain, {0.5f, 0.5f})), 0.03f);
    // This point lies 95% of the way from the middle of the ball to its outline. The radius 1.5
    // over the 2.18 units that the view reaches upwards, halved to go from the middle to the edge
    // of the viewport, gives 0.5 + 0.326 = 0.826.
    const Vector2 nearTheEdge(0.5f, 0.5f + 0.95f * 1.5f / (6 * std::tan(20 * Math::kDegreesToRadians)) / 2);
    EXPECT_GT(Brightness(At(rimmed, nearTheEdge)), Brightness(At(plain, nearTheEdge)) + 0.2f);
}

TEST_F(Drawing3dTest, WhatIsNotLitHidesBehindLitMeshesAndShowsInFrontOfThem) {
    AddShape(MeshShapes::Box(Vector3(1)), kRed, {});
    SceneObject& card = root.AddChild("Card");
    card.SetLocalScale(Vector3(3));
    auto& sprite = card.Add<SpriteRenderer>();
    sprite.sprite = WhiteSquare();
    // The box reaches from z = -0.5 to 0.5, so the card stands clearly behind it at 2 and clearly
    // in front at -2. The card is not lit, hence its white keeps nearly the full sum of 3 wherever
    // it shows.
    for (const auto& [z, showsRed] : {std::pair(2.0f, true), std::pair(-2.0f, false)}) {
        card.SetLocalPosition({0, 0, z});
        const Bitmap seen = Frame();
        EXPECT_EQ(IsRed(At(seen, {0.5f, 0.5f})), showsRed) << z;
        // Around the box the card shows either way.
        EXPECT_GT(Brightness(At(seen, {0.5f, 0.3f})), 2.9f) << z;
    }
}

// A canvas that follows the camera is drawn over the lit meshes, as every 2D layer is, whether or not what it shows is
// opaque enough to hide what lies behind it on the screen.
TEST_F(Drawing3dTest, ACanvasThatFollowsAPerspectiveCameraShowsOverLitMeshes) {
    AddShape(MeshShapes::Box(Vector3(1)), kRed, {});
    Image* panel = nullptr;
    SceneObject::Build("Screen", nullptr, [&](SceneObject& screen) {
        screen.Add<Canvas>(CanvasMode::Camera, 0).camera = camera;
        panel = &screen.AddChild("Panel").Add<Image>();
        // With the anchors at 0.2 and 0.8 and no offsets, the panel fills the middle 60% of the
        // screen each way, which includes the probe and the box behind it.
        panel->Rect().SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f}).SetOffsets({}, {});
    });
    for (const float alpha : {0.9f, 1.0f}) {
        panel->color = Color{0, 0, 1, alpha};
        // A frame has to pass before the capture so that the canvas takes up the panel's new
        // colour. At an alpha of 0.9 the blue still adds 0.9 by itself, and at most a tenth of the
        // red behind it remains.
        StepFrames();
        const Color middle = At(Frame(), {0.5f, 0.5f});
        EXPECT_GT(middle.b, 0.85f) << alpha;
        EXPECT_LT(middle.r, 0.1f) << alpha;
    }
}

TEST_F(Drawing3dTest, AMaterialLayeredOverALitMeshShowsOnItsFacesOnly) {
    MeshRenderer& box = AddShape(MeshShapes::Box(Vector3(1)), kRed, {});
    Material& glow = Material::Additive().Copy();
    glow.SetColor(Color{0, 0, 1, 1});
    // The renderer draws its mesh once for each material in the list, in order: first the lit red,
    // then the additive blue on the same faces.
    box.SetSharedMaterials({box.SharedMaterial(), glow});
    // The box in front hides the glow behind it.
    MeshRenderer& screen = AddShape(MeshShapes::Box({0.4f, 0.4f, 0.1f}), kGreen, {0, 0, -1});
    const Bitmap seen = Frame();
    // This probe meets the front of the large box just below its top edge and passes above the
    // small green box, which reaches only to about 0.56 up the view. Here both layers must show,
    // red with blue added to it.
    const Color face = At(seen, {0.5f, 0.62f});
    EXPECT_GT(face.r, 0.1f);
    EXPECT_GT(face.b, 0.9f);
    EXPECT_TRUE(IsGreen(At(seen, {0.5f, 0.5f})));
    EXPECT_TRUE(IsBlack(At(seen, {0.5f, 0.95f})));

    // A private copy changes this renderer alone; the shared material changes all who share it.
    screen.SetSharedMaterials({box.SharedMaterials().front()});
    // Asking for its own materials gives this renderer private copies of both entries. The small
    // box still holds the shared red one, taken just before, so what is done to the copies must
    // not reach it.
    std::vector<Ref<Material>>& own = box.OwnMaterials();
    ASSERT_EQ(own.size(), 2U);
    EXPECT_NE(own[1].Get(), &glow);
    // Black adds nothing in an additive layer, so the blue seen on the box afterwards comes from
    // own[0] and not from a glow left over.
    own[1]->SetColor(Color{0, 0, 0, 1});
    glow.SetColor(Color{0, 1, 0, 1});
    // Asking again must hand back the same copies. If it copied anew, the colour just set on
    // own[1] would be lost.
    EXPECT_EQ(box.OwnMaterials()[1], own[1]);
    own[0]->SetColor(kBlue);
    const Bitmap after = Frame();
    EXPECT_GT(At(after, {0.5f, 0.62f}).b, 0.1f);
    EXPECT_LT(At(after, {0.5f, 0.62f}).r, 0.02f);
    EXPECT_TRUE(IsRed(At(after, {0.5f, 0.5f})));
}

TEST_F(Drawing3dTest, AShaderFindsItsPixelOnTheScreenAcrossASlantedFloor) {
    // The material keeps the address of the shader, so the shader needs static storage and must
    // not end with a scope.
    static constexpr Shader kLeftHalf{.fragment = R"(
        vec4 Shade(vec4 color) {
            return viewportPoint.x < 0.5 ? vec4(1.0, 0.0, 0.0, 1.0) : vec4(0.0, 1.0, 0.0, 1.0);
        })"};
    // A long floor seen from low down, one triangle of it reaching from beside the viewer far into the distance.
    camera.Object().SetPosition({0, 1, -6});
    camera.Object().SetRotation(Math::AngleAxis(10, Math::kRight));
    SceneObject& floor = root.AddChild("Floor");
    // Laid flat and turned by 30 degrees, the 30-unit quad has corners in front of the viewer and
    // behind it. A viewport point worked out at the corners and blended between them would be
    // wrong in between, so it has to be right for each pixel.
    floor.SetLocalRotation(Math::AngleAxis(90, Math::kRight) * Math::AngleAxis(30, Math::kForward));
    floor.SetLocalScale(Vector3(30));
    auto& renderer = floor.Add<MeshRenderer>();
    renderer.mesh = Mesh::Quad();
    renderer.OwnMaterial().shader = &kLeftHalf;
    const Bitmap frame = Frame();
    // The probes lie within about three pixels of the dividing line at column 32, at columns 29
    // and 34, and at three heights below the horizon, where the floor runs ever further away. A
    // small error in the position would put one of them on the wrong side.
    for (const float y : {0.05f, 0.2f, 0.35f}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(IsRed(At(frame, {0.46f, y})));
        EXPECT_TRUE(IsGreen(At(frame, {0.54f, y})));
    }
}

TEST_F(Drawing3dTest, ParticlesAndLinesTurnToFaceAPerspectiveViewer) {
    camera.Object().SetPosition({0, 6, 0});
    // The view looks straight down, so the usual up axis cannot tell which way is up on the
    // screen; forward is given instead.
    camera.Object().SetRotation(Math::LookRotation(-Math::kUp, Math::kForward));
    ParticleSystem& sparks = AddParticles(root, {.lifetime = 10, .size = 0.5f, .playOnEnable = false});
    sparks.EmitAt({1, 0, 1}, 3);
    auto& line = root.AddChild("Line").Add<LineRenderer>();
    line.positions = {{-2, 0, -1}, {2, 0, -1}};
    line.SetWidth(0.4f);

    DrawList list;
    // The last argument tells the list where the eye is and that the view is a perspective one.
    // The renderers need it to turn their quads, since they draw straight into this list without
    // the window.
    list.BeginPass(
        nullptr, camera.WorldToClip(), std::nullopt,
        {.position = camera.Object().Position(), .rotation = camera.Object().Rotation(), .isPerspective = true});
    sparks.GetRenderer().Draw(list);
    line.Draw(list);
    // Three sparks of four corners and one straight line segment of four more make 16. The spans
    // taken below rely on that count, so the test has to stop here if it differs.
    ASSERT_EQ(list.Vertices().size(), 4U * 3 + 4);
    // Seen from above, the sparks lie flat in the plane of the view.
    for (const DrawList::PackedVertex& corner : list.Vertices().first(4U * 3)) {
        EXPECT_NEAR(corner.position.y, 0, 1e-4f);
    }
    // The band turns about its own line to face the eye, and keeps its width.
    const std::span<const DrawList::PackedVertex> band = list.Vertices().last(4);
    const Vector3 across = band[0].position - band[1].position;
    const Vector3 toEye = camera.Object().Position() - (band[0].position + band[1].position) * 0.5f;
    EXPECT_NEAR(glm::length(across), 0.4f, 1e-4f);
    EXPECT_NEAR(glm::dot(across, toEye), 0, 1e-4f);
    EXPECT_NEAR(across.x, 0, 1e-4f);
    // The direction across the band is at right angles both to the line along x and to the way to
    // the eye, six up and one along z. That gives 0.4 * 6 / sqrt(37) = 0.39 along z.
    EXPECT_GT(std::abs(across.z), 0.35f);

    // An orthographic view keeps them upright, as before.
    DrawList flat;
    flat.BeginPass(nullptr, camera.WorldToClip(), std::nullopt);
    line.Draw(flat);
    for (const DrawList::PackedVertex& corner : flat.Vertices()) {
        EXPECT_NEAR(corner.position.z, -1, 1e-4f);
    }
}

TEST_F(Drawing3dTest, ParticlesScaleWithTheirSystemInPerspectiveAsInAnOrthographicView) {
    SceneObject& holder = root.AddChild("Holder");
    holder.SetLocalScale(Vector3(2));
    ParticleSystem& sparks = AddParticles(holder, {.lifetime = 10, .size = 0.5f, .playOnEnable = false});
    sparks.EmitAt({0, 0, 0});
    for (const bool isPerspective : {false, true}) {
        SCOPED_TRACE(isPerspective);
        DrawList list;
        list.BeginPass(nullptr, camera.WorldToClip(), std::nullopt,
                       {.position = camera.Object().Position(),
                        .rotation = camera.Object().Rotation(),
                        .isPerspective = isPerspective});
        sparks.GetRenderer().Draw(list);
        ASSERT_EQ(list.Vertices().size(), 4U);
        const std::span<const DrawList::PackedVertex> quad = list.Vertices();
        // A size of 0.5 under a holder scaled by 2 gives sides of 1. Two neighbouring sides are
        // measured, so a quad scaled along one axis only would fail, and the matrix is the same in
        // both rounds, so only the perspective flag differs.
        EXPECT_NEAR(glm::distance(quad[0].position, quad[1].position), 1, 1e-4f);
        EXPECT_NEAR(glm::distance(quad[1].position, quad[2].position), 1, 1e-4f);
    }
}

/// A walled orchard in the game's colours, drawn at a phone's shape and kept as a picture beside the other tests'.
class OrchardTest : public PixelTest {
protected:
    static constexpr Color kSky = Color::Hex(0xBFE6EE);
    static constexpr Color kSand = Color::Hex(0xF1DFB8);
    static constexpr Color kCream = Color::Hex(0xFFF6DF);
    static constexpr Color kTurquoise = Color::Hex(0x2FD0C8);
    static constexpr Color kCobalt = Color::Hex(0x1B4DB4);
    static constexpr Color kGold = Color::Hex(0xFFD24A);
    static constexpr Color kOrange = Color::Hex(0xF5841F);
    static constexpr Color kLeaves = Color::Hex(0x4FA35A);
    static constexpr Color kBark = Color::Hex(0x6A3A16);

    OrchardTest() {
        Screen::SetSize(270, 480);
        camera.background = kSky;
        camera.Object().SetPosition({0, 8, -11});
        camera.Object().SetRotation(Math::LookRotation(Vector3(0, 0, 1.5f) - camera.Object().Position()));
        sun.Object().SetRotation(Math::LookRotation({0.5f, -1, 0.7f}));
        sun.ambient = Color{0.5f, 0.52f, 0.58f, 1};
    }

    static Matrix4 At(Vector3 position, float turn = 0, Vector3 scale = Vector3(1)) {
        return Math::Compose(position, Math::AngleAxis(turn, Math::kUp), scale);
    }

    MeshRenderer& Add(const Mesh& mesh, Vector3 position = {}) {
        SceneObject& object = root.AddChild("Part");
        object.SetLocalPosition(position);
        auto& renderer = object.Add<MeshRenderer>();
        renderer.mesh = mesh;
        // The parts use the lit material as it stands, without copies: their colours come with the
        // meshes through Append, so they can go out together in few draw calls.
        renderer.SetSharedMaterial(Material::Lit());
        return renderer;
    }

    void Build() {
        Mesh ground;
        ground.Append(MeshShapes::Plane({12, 16}, 8), kSand);
        // The pool is lifted 0.02 above the sand, because two planes at the same depth would
        // flicker through each other.
        ground.Append(MeshShapes::Plane({3, 4}, 2), kTurquoise, At({-2.5f, 0.02f, 4}));
        Add(ground);

        Mesh walls;
        for (const float side : {-1.0f, 1.0f}) {
            // Shapes are centred on their position, so each is raised by half its height to stand
            // on the ground. The wall is 1.2 high at 0.6, and its cap 0.2 high at 1.3 lies on it
            // from 1.2 to 1.4.
            walls.Append(MeshShapes::Box({0.6f, 1.2f, 16}), kCobalt, At({side * 5.7f, 0.6f, 0}));
            walls.Append(MeshShapes::Box({0.8f, 0.2f, 16.2f}), kTurquoise, At({side * 5.7f, 1.3f, 0}));
        }
        walls.Append(MeshShapes::Box({12, 1.2f, 0.6f}), kCobalt, At({0, 0.6f, 7.7f}));
        walls.Append(MeshShapes::Box({12.2f, 0.2f, 0.8f}), kTurquoise, At({0, 1.3f, 7.7f}));
        for (const float x : {-1.2f, 1.2f}) {
            walls.Append(MeshShapes::Cylinder(0.35f, 2, 12), kCream, At({x, 1, 7.6f}));
            walls.Append(MeshShapes::Cone(0.45f, 0.6f, 12), kGold, At({x, 2.3f, 7.6f}));
        }
        Add(walls);

        Mesh trees;
        for (const Vector3& place :
             {Vector3(-3.5f, 0, 5.5f), Vector3(3.6f, 0, 5), Vector3(-4, 0, 1.5f), Vector3(3.8f, 0, 0.5f)}) {
            trees.Append(MeshShapes::Cylinder(0.15f, 1.4f, 8), kBark, At(place + Vector3(0, 0.7f, 0)));
            trees.Append(MeshShapes::Sphere(0.9f, 10), kLeaves, At(place + Vector3(0, 1.9f, 0)));
            for (const float turn : {0.0f, 120.0f, 240.0f}) {
                // The offset puts each fruit about 0.83 from the middle of a crown of radius 0.9,
                // so with its own radius of 0.16 it sticks out of the leaves. Adding place.x * 40
                // to the turn makes the fruit hang differently on each tree.
                const Vector3 fruit = Math::AngleAxis(turn + place.x * 40, Math::kUp) * Vector3(0.75f, 0, -0.3f);
                trees.Append(MeshShapes::Sphere(0.16f, 8), kOrange, At(place + fruit + Vector3(0, 1.7f, 0)));
            }
        }
        Add(trees);

        Mesh props;
        props.Append(MeshShapes::Ramp({2, 1, 3}), kCream, At({1.5f, 0.5f, 3}));
        // Boxes of side 0.8 rest on the ground at 0.4; the third, at 1.2, lies on top of the other
        // two.
        for (const auto& [place, turn] :
             {std::pair(Vector3(-1.2f, 0.4f, 0.5f), 15.0f), std::pair(Vector3(-0.4f, 0.4f, 1.6f), -25.0f),
              std::pair(Vector3(-0.9f, 1.2f, 0.9f), 40.0f)}) {
            props.Append(MeshShapes::Box(Vector3(0.8f)), kGold, At(place, turn));
        }
        props.Append(MeshShapes::Capsule(0.35f, 1.4f, 12), kTurquoise, At({2.2f, 0.7f, -1.5f}));
        props.Append(MeshShapes::Sphere(0.45f, 16), kOrange, At({0.4f, 0.45f, -2.5f}));
        crate = &Add(props);
    }

    Camera& camera = AttachPerspectiveCamera(SceneObject::Create("Camera"), 50);
    Sun& sun = SceneObject::Create("Sun").Add<Sun>();
    SceneObject& root = SceneObject::Create("Orchard");
    MeshRenderer* crate = nullptr;
};

TEST_F(OrchardTest, AnOrchardIsDrawnLitAndInDepth) {
    Build();
    const Bitmap frame = window.Capture();
    std::filesystem::create_directories("screenshots");
    frame.SavePng("screenshots/orchard.png");

    // The sky shows above the far wall, the sand below it, and the wall's sunlit cap is brighter than its face.
    EXPECT_NEAR(Brightness(frame.At(135, 470)), Brightness(kSky), 0.02f);
    const Vector3 onSand = camera.WorldToScreenPoint({0, 0, -3});
    EXPECT_GT(frame.At(static_cast<int>(onSand.x), static_cast<int>(onSand.y)).r, 0.7f);
    // The far wall is centred at z = 7.7. The cap's top lies at y = 1.4 and begins at z = 7.3, so
    // 7.4 is on it; the wall below begins at 7.4, and 7.39 is a hair in front of its face. The sun
    // shines more steeply on the top than on the front.
    const Vector3 cap = camera.WorldToScreenPoint({0, 1.4f, 7.4f});
    const Vector3 face = camera.WorldToScreenPoint({-3, 0.6f, 7.39f});
    EXPECT_GT(Brightness(frame.At(static_cast<int>(cap.x), static_cast<int>(cap.y))),
              Brightness(frame.At(static_cast<int>(face.x), static_cast<int>(face.y))));
    // All in a handful of draws.
    EXPECT_LE(window.DrawCallCount(), 2);
}

// Kept draws are added again through the same view, but never placed anew through a moved perspective one, whose
// faced quads would no longer face it.
TEST(DrawingPerspectiveTest, KeptDrawsAreNeverPlacedAnewThroughAMovedPerspectiveView) {
    const auto perspective = [](float x) {
        return glm::perspective(1.0f, 1.0f, 0.5f, 50.0f) * glm::translate(Matrix4(1), {-x, 0, -6});
    };
    const auto orthographic = [](float x) { return glm::translate(glm::scale(Matrix4(1), Vector3(0.2f)), {-x, 0, 0}); };
    const std::array<Vertex, 4> quad{Vertex{.position = {-1, -1, 0}}, Vertex{.position = {-1, 1, 0}},
                                     Vertex{.position = {1, 1, 0}}, Vertex{.position = {1, -1, 0}}};
    // The unary plus turns each lambda into a plain function pointer. Without it the two tuples
    // would have different types and could not share one list.
    for (const auto& [name, view, movedReplays] :
         {std::tuple("perspective", +perspective, false), std::tuple("orthographic", +orthographic, true)}) {
        SCOPED_TRACE(name);
        DrawList list;
        DrawList::Recording recording;
        list.BeginPass(nullptr, view(0), std::nullopt);
        list.BeginRecording(recording);
        list.AddQuads(quad, Matrix4(1), {});
        list.EndRecording();
        ASSERT_TRUE(recording.IsComplete());

        list.Clear();
        list.BeginPass(nullptr, view(0), std::nullopt);
        EXPECT_TRUE(list.Replay(recording));
        list.Clear();
        list.BeginPass(nullptr, view(0.5f), std::nullopt);
        EXPECT_EQ(list.Replay(recording), movedReplays);
        // A replay that is refused also leaves the recording incomplete, so its owner knows to
        // record again. One that is placed anew through the moved orthographic view stays
        // complete.
        EXPECT_EQ(recording.IsComplete(), movedReplays);
    }
}

TEST(DrawingPerspectiveTest, WhatLiesBehindTheViewerOrBeyondItsFarPlaneAddsNothing) {
    // The view looks along -z from the origin, as the graphics library's own does.
    const Matrix4 view = glm::perspective(1.0f, 1.0f, 0.5f, 50.0f);
    const std::array<Vertex, 4> quad{Vertex{.position = {-1, -1, 0}}, Vertex{.position = {-1, 1, 0}},
                                     Vertex{.position = {1, 1, 0}}, Vertex{.position = {1, -1, 0}}};
    // In order: in front of the viewer, behind it, beyond the far plane at 50, and to the side,
    // where at a distance of 5 the view reaches only 5 * tan(0.5) = 2.7 while the quad begins at
    // 29.
    for (const auto& [where, shows] : {std::pair(Vector3(0, 0, -5), true), std::pair(Vector3(0, 0, 5), false),
                                       std::pair(Vector3(0, 0, -60), false), std::pair(Vector3(30, 0, -5), false)}) {
        SCOPED_TRACE(where.z);
        DrawList list;
        list.BeginPass(nullptr, view, std::nullopt);
        list.AddQuads(quad, glm::translate(Matrix4(1), where), {});
        EXPECT_EQ(!list.Vertices().empty(), shows);
    }
    // A quad that reaches from in front of the viewer to behind it shows, though its corners behind do not project.
    DrawList list;
    list.BeginPass(nullptr, view, std::nullopt);
    // A quarter turn about x lays the quad along the view, with two corners at z = -1 and two at z
    // = 1. Those behind have a negative w, and dividing by it would mirror them, so testing the
    // projected corners alone could wrongly drop the quad.
    list.AddQuads(quad, glm::rotate(Matrix4(1), Math::kPi / 2, Math::kRight), {});
    EXPECT_FALSE(list.Vertices().empty());
    EXPECT_TRUE(list.MayShow({-1, -1, -1}, {1, 1, 1}));
}

}  // namespace
