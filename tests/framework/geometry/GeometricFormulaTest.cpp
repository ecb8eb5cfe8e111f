/*
 * Checks the handles generated for a Bezier chain, including a repeated point and a list that is
 * too short.
 */
#include "framework/geometry/GeometricFormula.hpp"
#include "support/GameTest.hpp"

namespace {

using GeometricFormulaTest = GameTest;

TEST_F(GeometricFormulaTest, HandlesLieAlongThePathAndGrowWithTheDistances) {
    auto& formula = Spawn<GeometricFormula>();
    formula.handlerPerc = 0.25f;
    const auto chain = formula.BezierList_MakeHandler({{1, 0, 0}, {2, 0, 0}, {6, 0, 0}, {6, 0, 0}});

    // Each row is handle, point, handle. Point 2 has neighbours at distances 1 and 4, so its
    // handles are 2 - 0.25 = 1.75 and 2 + 1 = 3. The unused outer handles stay at zero.
    const float expected[4][3] = {{0, 1, 1.25f}, {1.75f, 2, 3}, {5, 6, 6}, {6, 6, 0}};
    for (int point = 0; point < 4; ++point) {
        for (int part = 0; part < 3; ++part) {
            EXPECT_EQ(chain.at(point).points[part], Vector3(expected[point][part], 0, 0)) << point << ' ' << part;
        }
    }
    EXPECT_THROW(formula.BezierList_MakeHandler({Vector3(1)}), std::runtime_error);
}

}  // namespace
