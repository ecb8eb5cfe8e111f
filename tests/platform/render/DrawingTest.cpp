/*
 * Checks how 2D drawing sorts, masks, batches and reuses what it draws. Most tests place coloured
 * blocks in a view of four by two cells and compare the frame, read back as a letter for each
 * cell, with the expected rows. Others drive a DrawList directly and compare all it would send
 * with what a fresh list makes of the same calls, so that reuse through memos, recordings or the
 * last frame cannot alter a byte. A last test runs random quads along the edge of the view to
 * check that MayShow is never too strict.
 */
#include "platform/core/Random.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Shader.hpp"
#include "platform/render/SpriteMask.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Texture.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "support/PixelTest.hpp"

namespace {

using testing::ElementsAre;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr int kPixelsPerCell = 16;

/// A sprite of one unit for each letter: `R`, `G`, `B`, `W`, or `.` for transparent.
Ref<Sprite> Picture(const std::vector<std::string>& rows) {
    // The first row sets the width, so the list must not be empty and all rows must be as long as
    // the first. The first string becomes the top of the picture.
    Bitmap bitmap{static_cast<int>(rows[0].size()) * kPixelsPerCell, static_cast<int>(rows.size()) * kPixelsPerCell};
    for (int pixel = 0; pixel < bitmap.width * bitmap.height; ++pixel) {
        // Pixels are counted row by row: pixel 20 of a picture four cells wide gives row 20 / 64 /
        // 16 = 0 and column 20 % 64 / 16 = 1, the second letter of the first string.
        const char letter = rows[pixel / bitmap.width / kPixelsPerCell][pixel % bitmap.width / kPixelsPerCell];
        // One byte is added for each channel, red, green, blue and alpha, and is lit if the letter
        // occurs in that channel's string. `G` gives 0, 255, 0, 255; a dot occurs in none of them
        // and gives a wholly transparent pixel.
        for (const std::string_view lit : {"RW", "GW", "BW", "RGBW"}) {
            bitmap.pixels.push_back(lit.find(letter) != std::string_view::npos ? 255 : 0);
        }
    }
    Ref<Sprite> sprite = Sprite::FromTexture(Assets::Create<Texture>("Picture", std::move(bitmap)));
    sprite->pixelsPerUnit = kPixelsPerCell;
    return sprite;
}

/// Draws whatever a test tells it to, on the overlay.
class Overlay : public Drawable {
public:
    // It must be set before the next frame is drawn, since calling an empty std::function throws.
    std::function<void(DrawList&)> draw;

    bool ShowsIn(const Camera* camera) const override { return !camera; }
    void Draw(DrawList& list) override { draw(list); }
};

/// The camera sees four by two cells of one unit, with the origin at the bottom left.
class DrawingTest : public PixelTest {
protected:
    // With an orthographic size of 1 the view reaches one unit up and down, and at 64 by 32 pixels
    // two to each side. Centred on (2, 1) it covers x from 0 to 4 and y from 0 to 2.
    DrawingTest() {
        Screen::SetSize(4 * kPixelsPerCell, 2 * kPixelsPerCell);
        camera.Object().SetPosition({2, 1, -10});
    }

    std::vector<std::string> Look() { return PixelTest::Look(4, 2); }

    // Turns a rectangle, given as its corner and size, into a centre and a scale: {{2, 0}, {2, 2}}
    // becomes position (3, 1) and scale 2. What is added to the object must be one unit wide and
    // high to fill these cells.
    static SceneObject& Place(SceneObject& parent, const Rectangle& cells) {
        SceneObject& object = parent.AddChild("Thing");
        object.SetLocalPosition({cells.Center(), 0});
        object.SetLocalScale({cells.size, 1});
        return object;
    }

    SpriteRenderer& AddBlock(SceneObject& parent, const Rectangle& cells, Color color, int order = 0) {
        auto& block = Place(parent, cells).Add<SpriteRenderer>();
        block.sprite = white;
        block.color = color;
        block.sortingOrder = order;
        return block;
    }

    // The picture is centred on (2, 1) at a scale of 1, so one of four by two letters fills the
    // view with a cell for each letter.
    SpriteRenderer& AddPicture(const std::vector<std::string>& rows) {
        auto& renderer = Place(root, {{1.5f, 0.5f}, {1, 1}}).Add<SpriteRenderer>();
        renderer.sprite = Picture(rows);
        return renderer;
    }

    SceneObject& AddGroup(int order) {
        SceneObject& group = root.AddChild("Group");
        group.Add<SortingGroup>().sortingOrder = order;
        return group;
    }

    // The picture serves only to shape the quad; the paint names no texture, so the colour comes
    // from the tint alone. Cells are scaled by 16 because the overlay is laid out in pixels.
    static void Fill(DrawList& list, const Rectangle& cells, Color color) {
        std::vector<Vertex> quad;
        AppendSpriteQuads(quad, *Picture({"W"}), cells);
        list.AddQuads(quad, kCellsToScreen, {.tint = color});
    }

    static constexpr Rectangle kEverywhere{{0, 0}, {4, 2}};
    static inline const Matrix4 kCellsToScreen = Math::Compose({}, {}, Vector3(kPixelsPerCell));

    Camera& camera = AttachMainCamera(SceneObject::Create("Camera"), 1);
    SceneObject& root = SceneObject::Create("Root");
    Ref<Sprite> white = Picture({"W"});
};

TEST_F(DrawingTest, SortsByLayerThenOrderThenDistanceThenAge) {
    // Lays a red block and then a younger green one on the same column, and returns the red one so
    // that each column can lift it by a different rule. In column 0 the green has order 100, which
    // the layer must outweigh; in column 2 the red comes nearer to the camera; in column 3 nothing
    // differs and the younger wins.
    const auto addPair = [&](float x) {
        SpriteRenderer& older = AddBlock(root, {{x, 0}, {1, 2}}, kRed);
        AddBlock(root, {{x, 0}, {1, 2}}, kGreen, x == 0 ? 100 : 0);
        return Ref<SpriteRenderer>(older);
    };
    addPair(0)->sortingLayer = "Foreground";
    addPair(1)->sortingOrder = 1;
    addPair(2)->Object().SetPosition({2.5f, 1, -1});
    addPair(3);
    EXPECT_THAT(Look(), ElementsAre("RRRG", "RRRG"));
}

TEST_F(DrawingTest, TheOrderKeptFromTheLastFrameGivesWayToChanges) {
    SpriteRenderer& red = AddBlock(root, {{0, 0}, {2, 2}}, kRed, 1);
    SpriteRenderer& green = AddBlock(root, {{1, 0}, {2, 2}}, kGreen, 2);
    Ref<SpriteRenderer> blue = AddBlock(root, {{2, 0}, {2, 2}}, kBlue, 3);
    EXPECT_THAT(Look(), ElementsAre("RGBB", "RGBB"));

    // The frame before has left an order of red, green, blue. Now red goes on top and green to the
    // bottom, so a list that was merely kept would show it at once.
    red.sortingOrder = 4;
    green.sortingLayer = "Background";
    EXPECT_THAT(Look(), ElementsAre("RRBB", "RRBB"));
    blue->Object().DestroyImmediately();
    AddBlock(root, {{3, 0}, {1, 1}}, Color::White(), 5);
    // This block is younger but has order 0, so red with order 4 still hides it, while the white
    // one shows in the free cell.
    AddBlock(root, {{0, 0}, {1, 1}}, kGreen, 0);
    EXPECT_THAT(Look(), ElementsAre("RRG.", "RRGW"));
}

TEST_F(DrawingTest, ASpriteDrawnAgainShowsEveryChangeSinceTheLastFrame) {
    SpriteRenderer& block = AddBlock(root, {{0, 0}, {2, 2}}, kRed);
    EXPECT_THAT(Look(), ElementsAre("RR..", "RR.."));

    block.color = kBlue;
    EXPECT_THAT(Look(), ElementsAre("BB..", "BB.."));
    block.Object().SetLocalPosition({2, 1, 0});
    EXPECT_THAT(Look(), ElementsAre(".BB.", ".BB."));
    block.color = Color::White();
    block.sprite = Picture({"RGB"});
    // The texture is three cells wide; cutting the rectangle to two shows R and G. At a scale of
    // (1, 2) about (2, 1) they fill columns 1 and 2 over both rows.
    block.sprite->textureRect.size.x = 2 * kPixelsPerCell;
    block.Object().SetLocalScale({1, 2, 1});
    EXPECT_THAT(Look(), ElementsAre(".RG.", ".RG."));
    block.flipX = true;
    EXPECT_THAT(Look(), ElementsAre(".GR.", ".GR."));
    // The same picture, cut from its texture further on.
    block.sprite->textureRect.min.x = kPixelsPerCell;
    EXPECT_THAT(Look(), ElementsAre(".BG.", ".BG."));

    // What its paint points at may change as well, and so may the view.
    block.overrides.SetColor(kBlue);
    // Colours multiply: the blue cell stays blue, and green times blue is black, which reads as a
    // dot.
    EXPECT_THAT(Look(), ElementsAre(".B..", ".B.."));
    // A copy is taken because its colour is changed below, which would otherwise reach whatever
    // else uses the standard material. The blue override still applies here, so the picture must
    // not change yet.
    block.SetSharedMaterial(Material::Standard().Copy());
    EXPECT_THAT(Look(), ElementsAre(".B..", ".B.."));
    block.overrides.Clear();
    block.SharedMaterial().SetColor(kGreen);
    EXPECT_THAT(Look(), ElementsAre("..G.", "..G."));
    camera.Object().SetPosition({3, 1, -10});
    EXPECT_THAT(Look(), ElementsAre(".G..", ".G.."));
}

/// All that a list hands to the graphics device, byte for byte.
struct Sent {
    // Copies everything, because the list's spans point into storage that its next frame writes
    // over.
    explicit Sent(const DrawList& list)
        : vertices(BytesOf(list.Vertices())),
          indices(list.Indices().begin(), list.Indices().end()),
          covers(BytesOf(list.Covers())) {
        for (const DrawList::Batch& batch : list.Batches()) {
            batches.emplace_back(batch.state, batch.pictures, batch.glyphs, batch.staleStencilBits, batch.firstIndex,
                                 batch.indexCount, batch.area);
        }
    }

    template <class T>
    static std::vector<std::uint8_t> BytesOf(std::span<const T> items) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(items.data());
        return {bytes, bytes + items.size_bytes()};
    }

    bool operator==(const Sent&) const = default;

    std::vector<std::uint8_t> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint8_t> covers;
    // The fields stand in the order in which the constructor passes them, and the default
    // comparison checks them one by one, the area as an exact float.
    std::vector<std::tuple<DrawList::State, std::array<const Texture*, DrawList::kMaxPictures>, const Texture*,
                           std::uint8_t, std::uint32_t, std::uint32_t, float>>
        batches;
};

// Whatever changed since a memo saw its quads added, they are added again byte for byte as they would be anew.
TEST_F(DrawingTest, QuadsAddedAgainWithAMemoAreAddedAsIfAnew) {
    // Maps pixels to clip space: the scale applies first, so (0, 0) goes to (-1, -1) and (64, 32)
    // to (1, 1).
    const Matrix4 screenToClip =
        glm::scale(glm::translate(Matrix4(1), {-1, -1, 0}), Vector3(2.0f / Vector2(Screen::Size()), 1));
    /// Begins the pass, and opens what the quad is added in or changes the material that it is painted with.
    using Setting = std::function<void(DrawList&, Material&)>;
    const Setting plain = [&](DrawList& list, Material&) { list.BeginPass(nullptr, screenToClip, std::nullopt); };
    // Begins the plain pass first and then applies the change. The change is captured by value,
    // since the parameter may refer to a temporary that is gone once this returns.
    const auto with = [&](const Setting& change) {
        return [&, change](DrawList& list, Material& material) {
            plain(list, material);
            change(list, material);
        };
    };
    struct Case {
        const char* name;
        Setting first;
        Setting then;
        Rectangle cells{{0, 0}, {3, 2}};
    };
    const Case cases[] = {
        {"nothing", plain, plain},
        {"view", plain,
         [&](DrawList& list, Material&) { list.BeginPass(nullptr, glm::translate(screenToClip, {8, 0, 0}), {}); }},
        {"view that hides it", plain,
         [&](DrawList& list, Material&) { list.BeginPass(nullptr, glm::translate(screenToClip, {99, 0, 0}), {}); }},
        {"view that it fills", plain,
         [&](DrawList& list, Material&) { list.BeginPass(nullptr, glm::scale(screenToClip, {2, 1, 1}), {}); }},
        // Turned, it covers nothing behind it; upright again, it does.
        {"view that brings a cover",
         [&](DrawList& list, Material&) {
             list.BeginPass(nullptr, glm::rotate(screenToClip, 0.1f, {0, 0, 1}), std::nullopt);
         },
         plain},
        {"clip", plain, with([](DrawList& list, Material&) { list.PushClip({{0, 0}, {32, 32}}, Matrix4(1)); })},
        {"mask shape", plain, with([](DrawList& list, Material&) { list.PushMask(); })},
        {"shader", plain, with([](DrawList&, Material& material) { material.shader = &Shaders::kRadialClip; })},
        {"blend", plain, with([](DrawList&, Material& material) { material.blend = BlendMode::Additive; })},
        // Under a mask that it takes no side of, what fills the target covers what lies behind; with none, it wipes.
        {"mask around it", with([](DrawList& list, Material&) {
             list.PushMask();
             list.ApplyMask(MaskInteraction::None);
         }),
         plain, kEverywhere},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<Vertex> quad;
        AppendSpriteQuads(quad, *white, each.cells);
        // Each case gets its own material, so that a shader or blend mode set by one does not
        // carry over to the next.
        Material& material = Material::Standard().Copy();
        const auto add = [&](DrawList& list, const Setting& setting, DrawList::Memo* memo) {
            list.Clear();
            setting(list, material);
            list.AddQuads(quad, kCellsToScreen,
                          {.texture = white->texture.Get(), .material = &material, .solidPart = each.cells}, memo);
            return Sent(list);
        };
        DrawList kept;
        DrawList::Memo memo;
        // The order of these calls matters. A setting may change the material for good, so the
        // memo has to see the first state before the fresh list applies the second.
        add(kept, each.first, &memo);
        DrawList fresh;
        const Sent afresh = add(fresh, each.then, nullptr);
        EXPECT_TRUE(add(kept, each.then, &memo) == afresh);
        // And what it learnt then holds for the frame after.
        EXPECT_TRUE(add(kept, each.then, &memo) == afresh) << "once more";
    }
}

// A list keeps what it held in the last frame, and leaves what comes again at the same place as it is: only where it
// comes out byte for byte as it would be added anew, whatever came before it in either frame.
TEST_F(DrawingTest, WhatComesAgainAtTheSamePlaceIsAddedAsIfAnew) {
    const Matrix4 screenToClip =
        glm::scale(glm::translate(Matrix4(1), {-1, -1, 0}), Vector3(2.0f / Vector2(Screen::Size()), 1));
    std::vector<Vertex> cell;
    AppendSpriteQuads(cell, *white, {{0, 0}, {1, 1}});
    std::vector<Vertex> everywhere;
    AppendSpriteQuads(everywhere, *white, kEverywhere);
    const Ref<Sprite> red = Picture({"R"});
    // There is one memo for each letter, shared by all the lists of a case, as an object keeps its
    // memo whichever list draws it.
    std::map<char, DrawList::Memo> memos;
    DrawList::Recording recording;
    // Lower case is a white cell, upper case a red one; `|` begins a pass, `F` fills the view, which takes back all
    // that the pass held, `t` is a triangle of the cell's corners, `r` replays two cells, or records them, and `R`
    // records them the other way round.
    const auto add = [&](DrawList& list, char what) {
        const Texture* picture = (std::isupper(what) ? red : white)->texture.Get();
        if (what == '|') {
            list.BeginPass(nullptr, screenToClip, std::nullopt);
        } else if (what == 'F') {
            list.AddQuads(everywhere, kCellsToScreen, {.texture = picture, .solidPart = kEverywhere}, &memos[what]);
        } else if (what == 't') {
            list.AddTriangles(cell, std::array<std::uint32_t, 3>{0, 1, 2}, kCellsToScreen, {.texture = picture});
        } else {
            const Color tint = std::isupper(what) ? kRed : Color::White();
            list.AddQuads(cell, kCellsToScreen, {.texture = picture, .tint = tint}, &memos[what]);
        }
    };
    const auto play = [&](DrawList& list, std::string_view frame) {
        list.Clear();
        list.BeginPass(nullptr, screenToClip, std::nullopt);
        for (const char what : frame) {
            // The condition also does the work: `r` tries to replay, and only if that is refused
            // does it count as recorded. So the first `r` of a case records, and a later one
            // normally replays and adds nothing more. `R` records every time, without trying.
            const bool isRecorded = what == 'R' || (what == 'r' && !list.Replay(recording));
            if (isRecorded) {
                list.BeginRecording(recording);
                add(list, what == 'r' ? 'p' : 'Q');
                add(list, what == 'r' ? 'Q' : 'p');
                list.EndRecording();
            } else if (what != 'r') {
                add(list, what);
            }
        }
        return Sent(list);
    };
    struct Case {
        const char* name;
        std::string_view first;
        std::string_view then;
        /// Drawn in between by another list, as a window's and a measuring list may take turns.
        std::string_view elsewhere;
    };
    const Case cases[] = {
        {"the same again", "abc", "abc"},
        {"at another depth", "ab", "a|b"},
        {"in another texture slot", "aB", "CB"},
        {"after fewer indices", "ab", "tb"},
        {"where this frame wrote and took it back", "xyFb", "byFb"},
        {"where the last frame took it back", "abFc", "ab"},
        {"recorded, then replayed", "r", "r"},
        {"replayed further on", "r", "ar"},
        {"replayed where a memo drew", "pQ", "r"},
        {"replayed once another list has recorded it anew", "r", "r", "R"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Memos and recording start empty for each case, so the first frame really is the first.
        // The other list then plays with the same memos and recording, and may change them between
        // the two frames of the kept list.
        memos.clear();
        recording.Forget();
        DrawList kept;
        play(kept, each.first);
        DrawList other;
        play(other, each.elsewhere);
        const Sent again = play(kept, each.then);
        // This list has no last frame, so nothing in it can be left in place; it shows what the
        // same calls give when everything is written.
        DrawList fresh;
        EXPECT_TRUE(again == play(fresh, each.then));
    }
}

// Drawing afresh to compare takes nothing from what a list kept from the last frame: were its bytes spoilt, the
// comparison would not see it otherwise.
TEST_F(DrawingTest, DrawingAfreshWritesAgainWhatTheListKept) {
    const Matrix4 screenToClip =
        glm::scale(glm::translate(Matrix4(1), {-1, -1, 0}), Vector3(2.0f / Vector2(Screen::Size()), 1));
    std::vector<Vertex> cell;
    AppendSpriteQuads(cell, *white, {{0, 0}, {1, 1}});
    DrawList::Memo memo;
    const auto draw = [&](DrawList& list) {
        list.Clear();
        list.BeginPass(nullptr, screenToClip, std::nullopt);
        list.AddQuads(cell, kCellsToScreen, {.texture = white->texture.Get()}, &memo);
        return Sent(list);
    };
    DrawList list;
    const Sent first = draw(list);
    // Spoils a corner's colour and an index in the list's own storage. This comes after `first`
    // has taken its copy, and the list itself is not const, so writing through the cast is
    // allowed.
    const_cast<DrawList::PackedVertex&>(list.Vertices()[0]).color = {1, 2, 3, 4};
    const_cast<std::uint32_t&>(list.Indices()[1]) = 3;
    DrawList::AllowRepeats(false);
    const Sent afresh = draw(list);
    // The switch belongs to the class and not to this list, so it has to be turned on again for
    // the tests that follow.
    DrawList::AllowRepeats(true);
    EXPECT_TRUE(afresh == first);
}

// What was added through a view is known again by the view's stamp, which must outlast a camera on the move.
TEST_F(DrawingTest, AViewSeenInEveryFrameKeepsItsStamp) {
    DrawList list;
    // Begins a pass through the given view and reads the stamp of the pass just added, the last in
    // the list.
    const auto stampOf = [&list](const Matrix4& worldToClip) {
        list.BeginPass(nullptr, worldToClip, std::nullopt);
        return list.Passes().back().stamp;
    };
    const Matrix4 screen = glm::scale(Matrix4(1), {0.5f, 0.25f, 1});
    const std::uint64_t stamp = stampOf(screen);
    // A new view comes before the steady one in each of twenty frames. The newcomers must get
    // other stamps, and must not push out the one that is used again every time.
    for (int frame = 1; frame <= 20; ++frame) {
        list.Clear();
        EXPECT_NE(stampOf(glm::translate(screen, {static_cast<float>(frame), 0, 0})), stamp);
        EXPECT_EQ(stampOf(screen), stamp) << "in frame " << frame;
    }
}

TEST_F(DrawingTest, NothingComesBetweenTheMembersOfAGroup) {
    SceneObject& group = AddGroup(5);
    AddBlock(group, {{0, 0}, {2, 2}}, kGreen, 100);
    AddBlock(group, {{0, 0}, {3, 2}}, kRed, -100);
    // The group stands at 5 as a whole, so white at 4 lies below all of it and blue at 6 above,
    // whatever its members' own 100 and -100 say. These only settle that green covers red inside
    // it.
    AddBlock(root, kEverywhere, Color::White(), 4);
    AddBlock(root, {{0, 0}, {4, 1}}, kBlue, 6);
    EXPECT_THAT(Look(), ElementsAre("GGRW", "BBBB"));

    // Without the group its members sort among the others by their own orders: red at -100, white
    // at 4, blue at 6, green at 100.
    group.Get<SortingGroup>().SetEnabled(false);
    EXPECT_THAT(Look(), ElementsAre("GGWW", "GGBB"));
}

TEST_F(DrawingTest, AGroupSortsWhatIsOnItsOwnObjectAndWithinItUpToTheNextGroup) {
    AddBlock(root, {{0, 1}, {4, 1}}, Color::White(), 1);
    SceneObject& outer = AddGroup(2);
    AddBlock(outer, {{0, 0}, {4, 1}}, kBlue);
    SceneObject& inner = outer.AddChild("Inner");
    // Inside the outer group the inner one counts as a single member at -1, below the blue at 0,
    // even though the green in it has order 5.
    inner.Add<SortingGroup>().sortingOrder = -1;
    AddBlock(inner, {{0, 0}, {2, 2}}, kGreen, 5);
    // A group on the block's own object takes the place of the block's order: it sorts at -2 and
    // not at 10, so the blue covers its lower cell.
    AddBlock(outer, {{3, 0}, {1, 2}}, kRed, 10).Object().Add<SortingGroup>().sortingOrder = -2;
    EXPECT_THAT(Look(), ElementsAre("GGWR", "BBBB"));

    // The green now belongs directly to the outer group with its order of 5, and rises above the
    // blue.
    inner.Get<SortingGroup>().SetEnabled(false);
    EXPECT_THAT(Look(), ElementsAre("GGWR", "GGBB"));
    inner.Get<SortingGroup>().SetEnabled(true);
    // With the outer group off, its members meet the white block directly. White at 1 beats the
    // inner groups at -1 and -2, and blue at 0 still covers the bottom row.
    outer.Get<SortingGroup>().SetEnabled(false);
    EXPECT_THAT(Look(), ElementsAre("WWWW", "BBBB"));
}

TEST_F(DrawingTest, MasksAddUpAndCutSpritesAndParticles) {
    AddBlock(root, kEverywhere, kRed).maskInteraction = MaskInteraction::VisibleOutsideMask;
    ParticleSystem& sparks = AddParticles(root, {.size = 10, .color = kGreen}, 1);
    sparks.GetRenderer().maskInteraction = MaskInteraction::VisibleInsideMask;
    sparks.Emit(1);
    // With no mask at all, everything counts as outside: red shows everywhere and the sparks
    // nowhere.
    EXPECT_THAT(Look(), ElementsAre("RRRR", "RRRR"));

    Place(root, {{0.5f, 0.5f}, {1, 1}}).Add<SpriteMask>().sprite = Picture({"W.", ".W"});
    // A mask without a sprite covers its whole rectangle, here the last column. The other one
    // follows its picture and leaves its transparent cells uncovered. Together they let green
    // through in four cells.
    Place(root, {{3, 0}, {1, 2}}).Add<SpriteMask>();
    EXPECT_THAT(Look(), ElementsAre("GRRG", "RGRG"));
}

TEST_F(DrawingTest, AMaskReachesOnlyItsRangeOrItsGroup) {
    Place(root, {{0, 0}, {2, 2}}).Add<SpriteMask>().SetOrderRange(0, 9);
    Place(root, {{1, 0}, {2, 2}}).Add<SpriteMask>().SetOrderRange(10, 10);
    // For a mask's range it is the group's order of 1 that counts and not the block's 10. The mask
    // for 0 to 9 applies, and red shows in columns 0 and 1.
    AddBlock(AddGroup(1), {{0, 1}, {4, 1}}, kRed, 10).maskInteraction = MaskInteraction::VisibleInsideMask;
    SceneObject& withOwnMask = AddGroup(2);
    // A mask inside a group works for that group only, and masks outside do not reach in: blue
    // shows in column 3 alone, although its group's order of 2 lies in the first mask's range.
    Place(withOwnMask, {{3, 0}, {1, 2}}).Add<SpriteMask>();
    AddBlock(withOwnMask, kEverywhere, kBlue).maskInteraction = MaskInteraction::VisibleInsideMask;
    AddBlock(root, {{0, 0}, {4, 1}}, kGreen, 10).maskInteraction = MaskInteraction::VisibleInsideMask;
    EXPECT_THAT(Look(), ElementsAre("RR.B", ".GGB"));
}

TEST_F(DrawingTest, ClipsAndMasksNestOnTheOverlayAndEndWithAFailure) {
    AddBlock(root, kEverywhere, kBlue, 1000);
    Spawn<Overlay>().draw = [](DrawList& list) {
        list.PushClip({{0, 1}, {4, 1}}, kCellsToScreen);
        list.PushMask();
        // The quad shapes the mask although its colour is clear, and none of what is drawn between
        // PushMask and ApplyMask shows on the screen. So the white of the next mask does not show
        // either.
        Fill(list, {{0, 0}, {3, 2}}, Color::Clear());
        list.ApplyMask();
        list.PushMask();
        Fill(list, {{1, 0}, {1, 2}}, Color::White());
        list.ApplyMask(MaskInteraction::VisibleOutsideMask);
        // Red is left where the clip and both masks agree: the top row, columns 0 to 2, without
        // column 1.
        Fill(list, kEverywhere, kRed);
        throw std::runtime_error("smudged");
    };
    // The overlay above throws with its clip and two masks still open. They must be gone when this
    // one draws, or its cell in the bottom row would be clipped away.
    Spawn<Overlay>().draw = [](DrawList& list) { Fill(list, {{3, 0}, {1, 1}}, kGreen); };
    EXPECT_THAT(Look(), ElementsAre("RBRB", "BBBG"));
    ExpectFailure("smudged");
}

TEST_F(DrawingTest, ARenderTextureShowsItsCamerasLayerTheRightWayUp) {
    constexpr int kHiddenLayer = 3;
    AddPicture({"RG..", "B..."}).Object().SetLayer(kHiddenLayer);
    camera.cullingMask = ~(1U << kHiddenLayer);

    Camera& film = AttachCamera(SceneObject::Create("Film"), 1);
    // The texture is square, so with a size of 1 this camera sees two by two cells; centred on (1,
    // 1) it films the left half of the picture.
    film.Object().SetPosition({1, 1, -10});
    film.depth = 1;
    film.cullingMask = 1U << kHiddenLayer;
    film.background = Color::Clear();
    film.targetTexture = Assets::Create<RenderTexture>("Film", 32, 32);

    // Its clear background lets this white block show through where the film has nothing, which
    // gives the W at the bottom right.
    AddBlock(root, {{2, 0}, {2, 2}}, Color::White());
    auto& shown = Place(root, {{2, 0}, {2, 2}}).Add<MeshRenderer>();
    shown.mesh = Mesh::Quad();
    shown.OwnMaterial().SetTexture(Property::kMainTex, film.targetTexture);
    EXPECT_THAT(Look(), ElementsAre("..RG", "..BW"));

    film.targetTexture->Resize(48, 48);
    EXPECT_THAT(Look(), ElementsAre("..RG", "..BW"));
}

TEST_F(DrawingTest, SlicedAndTiledSpritesKeepTheirBorders) {
    // The camera still looks at x = 2, so a view seven cells wide reaches from -1.5 to 5.5, and
    // the strip of size 7 around the same middle fills it.
    Screen::SetSize(7 * kPixelsPerCell, 2 * kPixelsPerCell);
    SpriteRenderer& strip = AddPicture({"RGBW"});
    strip.sprite->border = {.left = kPixelsPerCell, .right = kPixelsPerCell};
    strip.drawMode = SpriteDrawMode::Tiled;
    strip.size = {7, 2};
    // The borders R and W keep their size, which leaves five cells for the two-cell middle GB. It
    // repeats two and a half times, and the last repeat is cut off after its G.
    EXPECT_THAT(PixelTest::Look(7, 1), ElementsAre("RGBGBGW"));

    strip.drawMode = SpriteDrawMode::Sliced;
    strip.flipX = true;
    // The middle is stretched instead, with two and a half cells for each colour. The fourth cell
    // is half blue and half green, so it has no letter. The flip turns the whole strip round,
    // borders included.
    EXPECT_THAT(PixelTest::Look(7, 1), ElementsAre("WBB?GGR"));
}

TEST_F(DrawingTest, TheStandardPropertiesShareOneDrawCall) {
    AddBlock(root, {{0, 0}, {1, 1}}, kRed).overrides.SetFloat("_HitEffectBlend", 1);
    AddBlock(root, {{1, 0}, {1, 1}}, kRed);
    // Red is already there when the additive green is drawn over it, which makes yellow.
    AddBlock(root, {{1, 0}, {1, 1}}, kGreen).SetSharedMaterial(Material::Additive());
    AddBlock(root, {{2, 0}, {1, 1}}, Color::White()).OwnMaterial().SetColor(kBlue);
    SpriteRenderer& grey = AddBlock(root, {{0, 1}, {1, 1}}, Color::White());
    grey.SetSharedMaterial(Material::Grey());
    AddBlock(root, {{3, 0}, {1, 1}}, Color::White());
    EXPECT_THAT(Look(), ElementsAre("W...", "WYBW"));
    EXPECT_EQ(window.DrawCallCount(), 1);

    grey.sprite = Picture({"G"});
    const Color pixel = window.Capture().At(kPixelsPerCell / 2, kPixelsPerCell * 3 / 2);
    // Grey means that all three channels are equal. Pure green comes out at its usual share of the
    // luminance, about 0.59.
    EXPECT_EQ(pixel, (Color{pixel.g, pixel.g, pixel.g}));
    EXPECT_NEAR(pixel.g, 0.59f, 0.01f);
}

TEST_F(DrawingTest, SmallThingsFromSeveralTexturesShareADrawCall) {
    // The view is now 16 units wide, from -6 to 10, so four letters stand for four units each,
    // centred at -4, 0, 4 and 8. The child count of 1, 2, 3 puts the pictures on the first three,
    // and the glyph stands at 8.
    camera.orthographicSize = 4;
    for (const char* letter : {"R", "G", "B"}) {
        SpriteRenderer& renderer = AddPicture({letter});
        renderer.Object().SetPosition({static_cast<float>(root.ChildCount()) * 4 - 8, 1, 0});
    }
    Texture& glyphs = Assets::Create<Texture>("Glyphs", 1, 1, TextureFormat::DistanceField);
    auto& glyph = Place(root, {{7.5f, 0.5f}, {1, 1}}).Add<MeshRenderer>();
    glyph.mesh = Mesh::Quad();
    for (Vertex& vertex : glyph.mesh.vertices) {
        vertex.extra = {0.5f, 0};
    }
    glyph.overrides.SetTexture(Property::kMainTex, glyphs);
    EXPECT_THAT(PixelTest::Look(4, 1), ElementsAre("RGB."));

    // Until its one texel is set the glyph shows nothing. Afterwards it shows as white, still in
    // the same draw call as the three pictures, although its texture has another format.
    glyphs.SetPixels(0, 0, 1, 1, std::array<std::uint8_t, 1>{150});
    EXPECT_THAT(PixelTest::Look(4, 1), ElementsAre("RGBW"));
    EXPECT_EQ(window.DrawCallCount(), 1);
}

TEST_F(DrawingTest, ACutOutAndARadialClipFollowTheSprite) {
    AddBlock(root, {{0, 0}, {2, 2}}, kRed).overrides.SetSprite("_MaskTex", *Picture({"WW", ".W"}));
    Material& dial = AddBlock(root, {{2, 0}, {2, 2}}, kGreen).OwnMaterial();
    dial.shader = &Shaders::kRadialClip;
    EXPECT_THAT(Look(), ElementsAre("RR..", ".R.."));
    // The clip opens clockwise from the top: 90 degrees uncover the upper right cell, and 270 all
    // but the upper left. Before a value is set nothing shows.
    dial.SetFloat("_RadialClip", 90);
    EXPECT_THAT(Look(), ElementsAre("RR.G", ".R.."));
    dial.SetFloat("_RadialClip", 270);
    EXPECT_THAT(Look(), ElementsAre("RR.G", ".RGG"));
}

TEST_F(DrawingTest, AShaderMayPlaceTheVerticesOfAMesh) {
    static constexpr Shader kFromPoints{.vertex = R"(
        uniform vec4 _Points[4];
        vec3 Place(vec3 position, int index) { return _Points[index].xyz; })"};
    AddBlock(root, kEverywhere, kBlue);
    auto& renderer = root.Add<MeshRenderer>();
    // All four vertices lie at the origin, so the mesh by itself has no area; the shader takes
    // each place from _Points by the vertex's index. The points follow the corner order that the
    // quad's triangles expect and cover the two middle cells of the bottom row.
    renderer.mesh = {.vertices = std::vector<Vertex>(4), .triangles = Mesh::Quad().triangles};
    renderer.OwnMaterial().shader = &kFromPoints;
    const std::vector<Vector4> points{{1, 0, 0, 1}, {1, 1, 0, 1}, {3, 1, 0, 1}, {3, 0, 0, 1}};
    renderer.OwnMaterial().SetVectorArray("_Points", points);
    EXPECT_THAT(Look(), ElementsAre("BBBB", "BWWB"));
}

TEST_F(DrawingTest, ALineTurnsCornersAndATrailCatchesUp) {
    auto& line = root.Add<LineRenderer>();
    line.positions = {{0.5f, 0, 0}, {0.5f, 1.5f, 0}, {2, 1.5f, 0}};
    line.SetWidth(0.5f);
    line.SetColor(kRed);
    auto& trail = Spawn<TrailRenderer>();
    trail.SetWidth(0.5f);
    trail.time = 1;
    for (int frame = 0; frame <= 60; ++frame) {
        // The trail moves from x = 1 to x = 4 in sixty steps of 0.05, leaving points along the
        // middle of the bottom row.
        trail.Object().SetPosition({1 + static_cast<float>(frame) / 20, 0.5f, 0});
        StepFrames();
    }
    EXPECT_THAT(Look(), ElementsAre("RR..", "RWWW"));
    // Taking a frame as a sixtieth of a second, it moved three units in a second and keeps each
    // point for one. After 0.66 seconds at rest its tail has reached 1 + 3 * 0.66 = 2.98, so only
    // the last cell is left; 0.4 more brings even the newest point past its time.
    StepSeconds(0.66f);
    EXPECT_THAT(Look(), ElementsAre("RR..", "R..W"));
    StepSeconds(0.4f);
    EXPECT_THAT(Look(), ElementsAre("RR..", "R..."));
}

}  // namespace

// Whatever the list would add is never taken for out of sight by a box round it in the world, however far from the
// origin the view lies: the two reach the clip space by different roundings.
TEST(DrawingBoxTest, WhatWouldShowIsNeverTakenForOutOfSight) {
    // A fixed seed gives the same trials in every run, so a failure can be repeated.
    RandomSource random(11);
    // Floats grow coarser away from the origin: near 1e6 neighbouring values are 0.0625 apart,
    // more than the hair by which the quads miss or meet the edge. Here rounding alone can decide
    // whether one shows.
    for (const float distance : {0.0f, 1e4f, 1e5f, 1e6f}) {
        SCOPED_TRACE(distance);
        int wrong = 0;
        int shown = 0;
        for (int trial = 0; trial < 2000; ++trial) {
            const float halfHeight = random.Range(2.5f, 12.5f);
            const Vector2 eye(distance, -distance / 2);
            const Matrix4 worldToClip =
                glm::translate(glm::scale(Matrix4(1), Vector3(1 / halfHeight, 1 / halfHeight, 1)), Vector3(-eye, 0));
            // A quad whose right edge comes within a hair of the view's left edge, from either side.
            const Vector2 size(random.Range(0.01f, 3.0f), random.Range(0.01f, 3.0f));
            const float edge = eye.x - halfHeight + random.Range(-1e-3f, 1e-3f) * halfHeight;
            Matrix4 toWorld = glm::translate(Matrix4(1), Vector3(edge - size.x / 2, eye.y, 0));
            // The slight turn, at most 0.01 radians, means that the box round the corners is no
            // longer the quad itself.
            toWorld = glm::rotate(toWorld, random.Range(-0.01f, 0.01f), Vector3(0, 0, 1));
            const Vector2 half = size / 2.0f;
            const std::array<Vertex, 4> quad{
                Vertex{.position = {-half.x, -half.y, 0}}, Vertex{.position = {-half.x, half.y, 0}},
                Vertex{.position = {half.x, half.y, 0}}, Vertex{.position = {half.x, -half.y, 0}}};
            Vector3 min(std::numeric_limits<float>::infinity());
            Vector3 max(-std::numeric_limits<float>::infinity());
            for (const Vertex& corner : quad) {
                const Vector3 point(toWorld * Vector4(corner.position, 1));
                min = glm::min(min, point);
                max = glm::max(max, point);
            }
            DrawList list;
            list.BeginPass(nullptr, worldToClip, std::nullopt);
            list.AddQuads(quad, toWorld, {});
            shown += !list.Vertices().empty();
            // Only one kind of mistake counts: the list added the quad, but the box was said to be
            // out of sight. The other way round merely costs some work, so it is let pass.
            wrong += !list.Vertices().empty() && !list.MayShow(min, max);
        }
        EXPECT_EQ(wrong, 0);
        // Both sides of the edge are tried.
        EXPECT_GT(shown, 100);
        EXPECT_LT(shown, 1900);
    }
}
