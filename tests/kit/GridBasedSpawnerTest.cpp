/*
 * Checks a spawner that divides the box between two corners into cells and puts one randomly
 * chosen template into each. The grid, corners and templates are set in the Spawn callback; the
 * spawner then fills the grid either while it is created or in its first frame, and tells its
 * listeners once when done. The tests compare the places, turns and parents of the instances with
 * values worked out from the cell size. Random draws are seeded where a result depends on them.
 */
#include "kit/tools/GridBasedSpawner.hpp"
#include "platform/core/Random.hpp"
#include "support/GameTest.hpp"

#include <fmt/format.h>
#include <set>

namespace {

using namespace Kit;

/// A template known by a component of its own.
class Shrub final : public Component {
public:
    // Tells which template an instance was copied from.
    int kind = 0;
};

class ShrubSpawner final : public GridBasedSpawnerBase<Shrub> {};

class GridBasedSpawnerTest : public GameTest {
protected:
    SceneObject& Corner(Vector3 position) {
        SceneObject& corner = SceneObject::Create("Corner");
        corner.SetPosition(position);
        return corner;
    }

    Shrub& ShrubTemplate(int kind) {
        return DefineTemplate<Shrub>(fmt::format("Shrub {}", kind), [kind](SceneObject& root) {
            root.Add<Shrub>().kind = kind;
            // A tilt of its own, so that a test can see whether the spawner's turn is combined
            // with the template's rotation or replaces it.
            root.SetLocalRotation(Math::AngleAxis(30, Math::kRight));
        });
    }

    std::vector<std::string> told;
};

TEST_F(GridBasedSpawnerTest, EachCellGetsOneRandomTemplateOnItsLowerCornerAndTheSpawnerTellsWhenAllAreOut) {
    // A fixed seed makes the draws repeatable; the check that both kinds appear among six cells
    // depends on it.
    Random::Seed(3);
    auto& spawner = Spawn<ShrubSpawner>([&](ShrubSpawner& spawner) {
        spawner.templates = {ShrubTemplate(1), ShrubTemplate(2)};
        spawner.gridSize = {2, 1, 3};
        spawner.minPos = Corner({-1, 0, 0});
        spawner.maxPos = Corner({1, 2, 3});
        // Added before the spawner is created, as one with awake timing has already told its
        // listeners when Spawn returns.
        spawner.AllSpawned.Add(spawner, [&](GridBasedSpawnerBase<Shrub>& all) {
            told.push_back(fmt::format("{} spawned", all.Spawned.size()));
        });
    });
    EXPECT_TRUE(spawner.Spawned.empty()) << "not before it starts";
    StepFrames();

    EXPECT_THAT(told, testing::ElementsAre("6 spawned"));
    // The box measures 2 x 2 x 3 and is divided by the grid of 2, 1 and 3.
    EXPECT_EQ(spawner.GetCellSize(), Vector3(1, 2, 1));
    std::vector<Vector3> places;
    std::set<int> kinds;
    for (const Ref<Shrub>& shrub : spawner.Spawned) {
        // The order of the spawned list matters too: three steps along z for the first x, then
        // three for the second.
        places.push_back(shrub->Object().Position());
        kinds.insert(shrub->kind);
        EXPECT_EQ(shrub->Object().Parent(), &spawner.Object());
    }
    // x outermost, z innermost.
    EXPECT_THAT(places, testing::ElementsAre(Vector3(-1, 0, 0), Vector3(-1, 0, 1), Vector3(-1, 0, 2), Vector3(0, 0, 0),
                                             Vector3(0, 0, 1), Vector3(0, 0, 2)));
    EXPECT_EQ(kinds.size(), 2U) << "both templates were drawn";
}

TEST_F(GridBasedSpawnerTest, AnInstanceIsTurnedAboutWorldUpBy180DegreesForEachUnitOfX) {
    for (const float x : {0.25f, -0.5f, 1.5f}) {
        SCOPED_TRACE(x);
        auto& spawner = Spawn<ShrubSpawner>([&](ShrubSpawner& spawner) {
            spawner.templates = {ShrubTemplate(1)};
            // The grid is left at its default of one cell, so the instance stands on this corner
            // and its x is the tested value.
            spawner.minPos = Corner({x, 0, 0});
            spawner.maxPos = Corner({x + 1, 1, 1});
        });
        StepFrames();
        ASSERT_EQ(spawner.Spawned.size(), 1U);
        // The turn is multiplied on the right of the template's tilt. For x = 0.25 it is 45
        // degrees, for -0.5 it is -90 and for 1.5 it is 270.
        const Quaternion expected = Math::AngleAxis(30, Math::kRight) * Math::AngleAxis(180 * x, Math::kUp);
        EXPECT_LT(Math::Angle(spawner.Spawned[0]->Object().Rotation(), expected), 0.01f);
    }
}

TEST_F(GridBasedSpawnerTest, OffsetsStayWithinTheirShareOfTheCellAndTheSpawnerStandsInForAMissingCorner) {
    Random::Seed(11);
    auto& spawner = Spawn<GridBasedSpawner>([&](GridBasedSpawner& spawner) {
        spawner.templates = {DefineTemplate("Tree", [](SceneObject&) {})};
        spawner.gridSize = {4, 1, 4};
        spawner.offsetRange = {0.25f, 0.75f};
        // No corners are given, so the grid begins at the spawner itself.
        spawner.Object().SetPosition({10, 0, 10});
    });
    StepFrames();
    EXPECT_EQ(spawner.GetCellSize(), Vector3(1)) << "one unit a cell without the corners";
    ASSERT_EQ(spawner.Spawned.size(), 16U);
    for (std::size_t i = 0; i < spawner.Spawned.size(); ++i) {
        // Integer division turns the list index back into a cell: with four cells along z, index 6
        // is x = 1, z = 2.
        const Vector3 cell{static_cast<float>(i / 4), 0, static_cast<float>(i % 4)};
        // What remains is the random offset. Cells are one unit wide, so a share of the cell
        // equals a distance here.
        const Vector3 within = spawner.Spawned[i]->Position() - Vector3(10, 0, 10) - cell;
        for (int axis = 0; axis < 3; ++axis) {
            // The margin allows for rounding, since a small offset was added to coordinates above
            // 10 and subtracted again.
            EXPECT_GE(within[axis], 0.25f - 1e-5f);
            EXPECT_LE(within[axis], 0.75f + 1e-5f);
        }
    }
}

TEST_F(GridBasedSpawnerTest, AnEmptyGridOrNoTemplatesSpawnNothingButStillTell) {
    struct Case {
        glm::ivec3 gridSize;
        bool hasTemplates;
        GridBasedSpawnerBase<Shrub>::TimingEnum timing;
    };
    using enum GridBasedSpawnerBase<Shrub>::TimingEnum;
    // The first three rows have no cell or no template to fill it with. The last really spawns
    // two, to show that awake timing also works with a filled grid.
    for (const Case& grid : {Case{{3, 0, 2}, true, start}, Case{{2, 2, 2}, false, start}, Case{{0, 0, 0}, true, awake},
                             Case{{1, 1, 2}, true, awake}}) {
        SCOPED_TRACE(testing::Message() << grid.gridSize.x << "x" << grid.gridSize.y << "x" << grid.gridSize.z);
        // The list belongs to the fixture, so the message of the previous row has to go first.
        told.clear();
        std::size_t spawnedWhenCreated = 0;
        auto& spawner = Spawn<ShrubSpawner>([&](ShrubSpawner& spawner) {
            spawner.gridSize = grid.gridSize;
            spawner.timing = grid.timing;
            if (grid.hasTemplates) {
                spawner.templates = {ShrubTemplate(1)};
            }
            spawner.AllSpawned.Add(spawner, [&](GridBasedSpawnerBase<Shrub>& all) {
                told.push_back(fmt::format("{} spawned", all.Spawned.size()));
            });
        });
        // Counts the messages before a frame has run: 1 for awake timing, 0 for start.
        spawnedWhenCreated = told.size();
        StepFrames();
        const std::size_t cells = grid.hasTemplates ? grid.gridSize.x * grid.gridSize.y * grid.gridSize.z : 0;
        // Exactly one message in both timings: the frame after creation must not make an awake
        // spawner tell again.
        EXPECT_THAT(told, testing::ElementsAre(fmt::format("{} spawned", cells)));
        EXPECT_EQ(spawnedWhenCreated, grid.timing == awake ? 1U : 0U);
        spawner.Object().Destroy();
    }
}

}  // namespace
