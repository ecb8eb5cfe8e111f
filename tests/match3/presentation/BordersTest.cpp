/*
 * Turns the borders around cells, obstacles and floors into short strings, so that a test can
 * compare a drawn outline at a glance. OutlineAt spells the frame of a cell as three rows;
 * ItemRimAt and FloorRimAt spell the four quarters of a rim, which depend on the neighbours in the
 * same region. The tests then hit or replace contents and read the neighbours' rims again, because
 * a change in one cell has to redraw the cells around it.
 */
#include "content/match3/Board.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "match3/presentation/borders/GridCellBorderManager.hpp"
#include "match3/presentation/borders/Regions.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "support/BoardTest.hpp"

namespace {

using Piece = std::pair<const Ref<SceneObject>&, char>;

/// The signs of those pieces that show.
std::string Spell(std::initializer_list<Piece> pieces) {
    std::string signs;
    for (const auto& [piece, sign] : pieces) {
        if (piece->IsActiveSelf()) {
            signs += sign;
        }
    }
    // A blank keeps the place of a piece that does not show, so each sign stays at its position in
    // the drawing.
    return signs.empty() ? " " : signs;
}

/// `o` is an outer corner and `x` an inner one.
std::string Spell(const BorderPieces::Corner& corner) {
    return Spell({{corner.convex, 'o'}, {corner.concave, 'x'}, {corner.horizontal, '-'}, {corner.vertical, '|'}});
}

/// Its upper quarters, a slash, and its lower ones. `.` is a fill.
std::string Spell(ContextualBorderManager& rim) {
    const auto quarter = [](const BorderPieces::Corner& corner, const Ref<SceneObject>& fill) {
        // A corner that shows wins over the fill: the dot appears only where there is a fill and
        // no border at all.
        return fill->IsActiveSelf() && Spell(corner) == " " ? "." : Spell(corner);
    };
    return quarter(rim.TopLeft(), rim.topLeftFill) + quarter(rim.TopRight(), rim.topRightFill) + "/" +
           quarter(rim.BottomLeft(), rim.bottomLeftFill) + quarter(rim.BottomRight(), rim.bottomRightFill);
}

class BordersTest : public BoardTest {
protected:
    /// Three rows of three, the cell in the middle.
    std::string OutlineAt(int x, int y) const {
        auto& frame = *Cell(x, y).Object().FindInChildren<GridCellBorderManager>();
        return Spell(frame.TopLeft()) + Spell({{frame.topCenterBorder, '-'}}) + Spell(frame.TopRight()) + "/" +
               Spell({{frame.leftCenterBorder, '|'}}) + " " + Spell({{frame.rightCenterBorder, '|'}}) + "/" +
               Spell(frame.BottomLeft()) + Spell({{frame.bottomCenterBorder, '-'}}) + Spell(frame.BottomRight());
    }

    static std::string RimOf(const IGridContent* content, std::size_t layer = 1) {
        // Layers count from 1, in the order in which the managers are found under the content. A
        // layer that does not exist makes at throw.
        return Spell(*content->GetSceneObject().FindAllInChildren<ContextualBorderManager>().at(layer - 1));
    }

    std::string ItemRimAt(int x, int y) const { return RimOf(Cell(x, y).Item()); }
    std::string FloorRimAt(int x, int y, std::size_t layer = 1) const { return RimOf(Cell(x, y).Underlay(), layer); }

    /// Graphics that are built into their content bind themselves in their first frame.
    void Show(std::string_view board) {
        Play(board);
        StepFrames();
    }
};

TEST_F(BordersTest, TheOutlineRunsRoundEdgesHolesAndCellsThatTouchByACorner) {
    Show(R"(B B B #
            B # B #
            B B B #
            # # # B)");
    // The corner cell is round at its upper left, and its top and left edges run on into the next
    // cells. At (2, 2) and (3, 3), which touch only diagonally, each cell draws an inner corner
    // where they meet.
    EXPECT_EQ(OutlineAt(0, 0), "o--/|  /|  ");
    EXPECT_EQ(OutlineAt(1, 0), "---/   /x-x") << "the cells above and below a hole draw its corners";
    EXPECT_EQ(OutlineAt(0, 1), "|  /| |/|  ");
    EXPECT_EQ(OutlineAt(2, 2), "  |/  |/--x");
    EXPECT_EQ(OutlineAt(3, 3), "x-o/| |/o-o");
}

TEST_F(BordersTest, EachQuarterOfARimFollowsItsThreeNeighboursOfTheSameGroup) {
    for (const std::string_view kind : {"CL", "SH"}) {
        Show(fmt::format(R"({0}1 {0}1 {0}1 {0}2
                            {0}1 {0}1 {0}1 B
                            {0}1 {0}1 #    {0}1)",
                         kind));
        // A quarter looks at two sides and the diagonal between them. At (0, 0) only the lower
        // right has all three, hence its fill. At (1, 1) the lower right has both sides but a hole
        // on the diagonal, which gives the inner corner.
        EXPECT_EQ(ItemRimAt(0, 0), "o-/|.") << kind;
        EXPECT_EQ(ItemRimAt(2, 0), "-o/.|") << kind;
        EXPECT_EQ(ItemRimAt(1, 1), "../.x") << kind;
        EXPECT_EQ(ItemRimAt(0, 2), "|./o-") << kind;
        EXPECT_EQ(ItemRimAt(1, 2), ".|/-o") << kind;
        EXPECT_EQ(ItemRimAt(3, 0), "oo/oo") << kind << " of another group";
        EXPECT_EQ(ItemRimAt(3, 2), "oo/oo") << kind << " that only touches by a corner";
    }
}

TEST_F(BordersTest, AClearedClayLeavesItsRegionAtOnceButAClearedShelfDoesNot) {
    Show("CL CL SH SH");
    for (int hit = 0; hit < Clay::COUNT; ++hit) {
        // Checked before each hit: as long as the clay has a layer left, its neighbour stays
        // joined to it.
        EXPECT_EQ(ItemRimAt(1, 0), "-o/-o");
        Hit(0, 0);
    }
    EXPECT_EQ(ItemRimAt(1, 0), "oo/oo");

    // One hit clears the shelf, yet its neighbour must keep its open left side.
    Hit(2, 0);
    EXPECT_EQ(ItemRimAt(3, 0), "-o/-o");
}

TEST_F(BordersTest, HoneyRedrawsWhenAnyOfItsEightNeighboursGoesOrIsSpilled) {
    Show("r g b\ny p HP\n[floor]\nH H .\nH H .");
    EXPECT_EQ(FloorRimAt(0, 0), "o-/|.");

    Hit(1, 1);
    // Cell (0, 0) loses only its diagonal neighbour, so its fill turns into an inner corner. Cell
    // (1, 0) loses the one below and is left with a single neighbour on its left.
    EXPECT_EQ(FloorRimAt(0, 0), "o-/|x");
    EXPECT_EQ(FloorRimAt(1, 0), "-o/-o");

    Hit(2, 1);
    Hit(2, 1);
    StepSeconds(1);
    EXPECT_EQ(FloorRimAt(0, 0), "o-/|.");
    // Both upper quarters are filled, which takes honey at (2, 0) and (2, 1) as well: the spill
    // has covered the pot's column and restored (1, 1).
    EXPECT_EQ(FloorRimAt(1, 1), "../--");
}

TEST_F(BordersTest, EachLayerOfIceIsARegionOfItsOwn) {
    Show("r g\ny p\n[floor]\nI2 I2\nI2 I");
    const auto thickIceAt = [this](int x, int y) -> auto& {
        // The last manager found belongs to the upper layer, the one that thin ice does not show.
        return *Cell(x, y).Underlay()->GetSceneObject().FindAllInChildren<IceTextureManager>().back();
    };
    const auto shadedCorners = [&] {
        return thickIceAt(0, 0).concaveCornerOverlayParent->FindAllInChildren<SpriteRenderer>().size();
    };
    // All four cells have the lower layer, so it is filled at the centre. Only three have the
    // upper one, which gives (0, 0) an inner corner and one shaded overlay.
    EXPECT_EQ(FloorRimAt(0, 0, 1), "o-/|.");
    EXPECT_EQ(FloorRimAt(0, 0, 2), "o-/|x");
    EXPECT_EQ(shadedCorners(), 1);

    // The hit takes only the upper layer of (1, 0). The lower region must not change, while the
    // upper one shrinks to the two cells of the left column.
    Hit(1, 0);
    EXPECT_EQ(FloorRimAt(0, 0, 1), "o-/|.");
    EXPECT_EQ(FloorRimAt(0, 0, 2), "oo/||");
    EXPECT_EQ(shadedCorners(), 0);
    EXPECT_EQ(FloorRimAt(1, 0, 2), "  /  ");
    EXPECT_FALSE(thickIceAt(1, 0).spriteRenderer->IsEnabled());
}

TEST_F(BordersTest, TheMaskIsTurnedSoThatItsEdgesFaceTheOpenSides) {
    // Every combination of open sides: a block of three by three, a row, a column and a lone cell.
    Show(R"(CL1 CL1 CL1 CL2
            CL1 CL1 CL1 CL2
            CL1 CL1 CL1 CL2
            CL3 CL3 CL3 CL4)");
    struct Cut {
        std::string_view mask;
        float clockwise;
    };
    // Indexed by row, then column. A mask is named for its open sides before turning. Cell (0, 0)
    // is open at the top and left: "top_right" turned 270 degrees clockwise moves its top to the
    // left and its right to the top.
    constexpr Cut kCuts[4][4] = {
        {{"top_right", 270}, {"top", 0}, {"top_right", 0}, {"top_right_bottom", 270}},
        {{"top", 270}, {"none", 0}, {"top", 90}, {"top_bottom", 90}},
        {{"top_right", 180}, {"top", 180}, {"top_right", 90}, {"top_right_bottom", 90}},
        {{"top_right_bottom", 180}, {"top_bottom", 0}, {"top_right_bottom", 0}, {"top_right_bottom_left", 0}},
    };
    for (const auto& cell : Runner().Grid().Cells()) {
        const Vector2Int place = cell->Coordinates();
        SCOPED_TRACE(fmt::format("{}, {}", place.x, place.y));
        const auto& [mask, clockwise] = kCuts[place.y][place.x];
        const SpriteRenderer& body =
            *cell->Item()->GetSceneObject().FindInChildren<ClayTextureManager>()->spriteRenderer;

        MaterialProperties expected;
        expected.SetSprite(Property::kMaskTex, *Ref<Sprite>(Sprite::Named(fmt::format("board/borders/mask_{}", mask))));
        // Setting the same sprite on a fresh set of properties gives the offset to expect, so the
        // test need not know where the mask lies in its texture.
        EXPECT_EQ(body.overrides.TextureOffset(Property::kMaskTex), expected.TextureOffset(Property::kMaskTex));

        const float turn = glm::radians(clockwise);
        // A clockwise turn t carries the up direction to (sin t, cos t); at 90 degrees that is (1,
        // 0), pointing right.
        EXPECT_LT(glm::distance(Vector2(body.Object().Up()), Vector2(std::sin(turn), std::cos(turn))), 0.001f);
    }
}

TEST_F(BordersTest, PooledGraphicsFollowTheBoardThatTheyAreUsedOnNext) {
    Show("CL CL SH SH\n[floor]\nH H I I");
    const Ref<SceneObject> usedClay = Cell(0, 0).Item()->GetSceneObject();
    Runner().Object().SetActive(false);
    StepFrames();
    Runner().Object().Destroy();
    StepFrames();

    Ref<Match3Runner> next;
    SceneObject::Build("Next board", nullptr, [&](SceneObject& root) { next = AttachBoard(root); });
    // The next board holds nothing but obstacles, so it offers no move and must not be replaced
    // for that reason.
    next->regeneratesWhenStuck = false;
    next->GenerateAndRun(ParseLevel("moves = 9\n[board]\nCL SH\nCL SH\n[floor]\nH I\nH I"));
    StepFrames();

    // The clay object from the first board has to be in use again, or the rims below would say
    // nothing about reuse.
    ASSERT_TRUE(usedClay && usedClay->IsActiveSelf());
    for (const auto& cell : next->Grid().Cells()) {
        // Pairs that lay side by side now stand one above the other, so a rim kept from the first
        // board would be open on the wrong side.
        const std::string_view rim = cell->Coordinates().y == 0 ? "oo/||" : "||/oo";
        EXPECT_EQ(RimOf(cell->Item()), rim);
        EXPECT_EQ(RimOf(cell->Underlay()), rim);
    }
}

}  // namespace
