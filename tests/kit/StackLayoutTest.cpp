/*
 * Lays out small grids and checks their cells against values worked out by hand, along with the
 * failure of a grid that has no columns. Each test sizes a grid through AddGrid, then may change
 * its spacing, turn or size reference before asking for cells by index. An index runs along the
 * columns of a row, then over the rows, then up the layers.
 */
#include "kit/stacking/StackLayout.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace TamskAssets::Stacking;

class StackLayoutTest : public GameTest {
protected:
    StackLayout_Grid3D& AddGrid(int rows, int cols) {
        return Spawn<StackLayout_Grid3D>([&](StackLayout_Grid3D& grid) {
            grid.rows = rows;
            grid.cols = cols;
        });
    }

    static void ExpectNear(Vector3 actual, Vector3 expected) {
        // Compares by distance, so one check covers the three axes. The components are printed
        // because the distance alone would not tell which axis is off.
        EXPECT_NEAR(glm::length(actual - expected), 0, 1e-5f) << actual.x << ", " << actual.y << ", " << actual.z;
    }
};

TEST_F(StackLayoutTest, FillsALayerRowByRowAndThenTheNextLayer) {
    const StackLayout_Grid3D& grid = AddGrid(2, 3);
    struct Case {
        int index;
        int row;
        int col;
        int layer;
    };
    // Six cells make a layer here. Index 13 leaves 1 after two full layers, hence row 0, column 1,
    // layer 2; indices 5 and 6 lie on either side of a layer's end.
    for (const Case& test :
         {Case{0, 0, 0, 0}, Case{2, 0, 2, 0}, Case{5, 1, 2, 0}, Case{6, 0, 0, 1}, Case{13, 0, 1, 2}}) {
        SCOPED_TRACE(test.index);
        int row = -1;
        int col = -1;
        int layer = -1;
        grid.IndexDecompose(test.index, row, col, layer);
        EXPECT_EQ(std::tuple(row, col, layer), std::tuple(test.row, test.col, test.layer));
    }
}

TEST_F(StackLayoutTest, CentresItsColumnsAndRowsAndStacksLayersUpwards) {
    StackLayout_Grid3D& odd = AddGrid(1, 3);
    ExpectNear(odd.IndexToWorldPosition(0).position, {-1, 0, 0});
    ExpectNear(odd.IndexToWorldPosition(1).position, {0, 0, 0});
    ExpectNear(odd.IndexToWorldPosition(2).position, {1, 0, 0});

    StackLayout_Grid3D& even = AddGrid(2, 2);
    even.cellsSpace = {0, 0.5f, 1};
    // A cell measures 1 by default and cellsSpace is added to it, so rows are 2 apart, at -1 and
    // 1, and layers are 1.5 apart. Index 4 is the first cell of the second layer.
    ExpectNear(even.IndexToWorldPosition(0).position, {-0.5f, 0, -1});
    ExpectNear(even.IndexToWorldPosition(3).position, {0.5f, 0, 1});
    ExpectNear(even.IndexToWorldPosition(4).position, {-0.5f, 1.5f, -1});
}

TEST_F(StackLayoutTest, TurnsAndMovesItsCellsWithItselfAndItsOwnRotation) {
    StackLayout_Grid3D& grid = AddGrid(1, 2);
    grid.center = {0, 1, 0};
    grid.rotation = Math::AngleAxis(90, Math::kUp);
    // Cells of size 2 put the two columns at -1 and 1, which is why cell 1 starts out one unit to
    // the right.
    grid.cellsScale = Vector3(2);
    grid.Object().SetPosition({10, 0, 0});
    grid.Object().SetRotation(Math::AngleAxis(90, Math::kRight));

    const StackPose pose = grid.IndexToWorldPosition(1);
    // One cell to the right is turned to -z by the layout's rotation, then raised by the centre, and the object's
    // turn about x takes its local -z and y to world y and z.
    ExpectNear(pose.position, {10, 1, 1});
    EXPECT_NEAR(Math::Angle(pose.rotation, grid.Object().Rotation() * grid.rotation), 0, 1e-3f);
    EXPECT_EQ(pose.scale, Vector3(2));
}

TEST_F(StackLayoutTest, CellsTakeTheirSizeFromAReferenceAndTheFirstLayerRestsOnTheCentre) {
    auto& crate = Spawn<MeshRenderer>([](MeshRenderer& crate) { crate.mesh = MeshShapes::Box({0.5f, 0.4f, 1}); });
    StackLayout_Grid3D& grid = AddGrid(1, 2);
    grid.scaleReference = crate;
    grid.cellsScale = {1, 2, 1};
    // cellsScale multiplies the reference's size, so a height of 0.4 becomes 0.8. The centre rises
    // by half of that, and cell 3, in the second layer, lies at 0.4 + 0.8 = 1.2.
    ExpectNear(grid.FixedScale(), {0.5f, 0.8f, 1});
    ExpectNear(grid.FixedCenter(), {0, 0.4f, 0});
    ExpectNear(grid.IndexToWorldPosition(3).position, {0.25f, 1.2f, 0});

    // A stretched reference counts its stretch twice across, once in its world size and once more by itself; its
    // height stays the world's.
    crate.Object().SetLocalScale({2, 1, 1});
    // Across, 0.5 * 2 * 2 = 2, so the second column lies half a cell, 1, to the right.
    ExpectNear(grid.FixedScale(), {2, 0.8f, 1});
    ExpectNear(grid.IndexToWorldPosition(3).position, {1, 1.2f, 0});
}

TEST_F(StackLayoutTest, AGridWithNoCellsInALayerFailsRatherThanDividingByZero) {
    StackLayout_Grid3D& grid = AddGrid(3, 0);
    // With no columns a layer holds 3 * 0 = 0 cells. The check has to come before the division,
    // since an integer division by zero does not raise a C++ exception that could be caught.
    EXPECT_THROW(grid.IndexToWorldPosition(1), std::invalid_argument);
}

}  // namespace
