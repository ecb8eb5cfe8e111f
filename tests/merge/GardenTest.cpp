/*
 * Builds the garden scene for the merge tests and turns short board texts and finger moves into
 * saves and input events. Open writes the items into the save, registers the scene and loads it;
 * Board spells the live cells back in the same notation, so a test can compare the two. The finger
 * methods feed the input and step frames after each event, because the game reacts only as frames
 * run. Cell, At and Board need an open garden.
 */
#include "merge/GardenTest.hpp"

#include "content/merge/Garden.hpp"
#include "framework/prefs/PrefJson.hpp"
#include "merge/board/MergeDragPosHelper.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/bubbles/MergeBubbleClass.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/tutorial/MergeTutorialMaster.hpp"
#include "platform/core/Strings.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/ui/Canvas.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <utility>

namespace {

// Used in both directions: Open looks up by letter and throws on an unknown one, while Spell
// searches by type and writes '?' for a type that has no letter.
const std::map<char, MergeItemEnum> kLetters{{'n', MergeItemEnum::Item1},   {'t', MergeItemEnum::Item2},
                                             {'c', MergeItemEnum::Crystal}, {'b', MergeItemEnum::PowerupBox},
                                             {'g', MergeItemEnum::GemBag1}, {'x', MergeItemEnum::Chest1}};

std::string Spell(const MergeGridCell& cell) {
    if (!cell.HasItem()) {
        return "..";
    }
    const auto letter =
        std::ranges::find(kLetters, cell.ItemInfo().type, [](const auto& entry) { return entry.second; });
    return fmt::format("{}{}", letter == kLetters.end() ? '?' : letter->first, cell.ItemInfo().level);
}

}  // namespace

void GardenTest::Open(const Rows& rows) {
    // Cell numbers start at 1 and the count is raised before use, so the first free cell is 6 + 1
    // = 7, just after the locked top row.
    int number = kFirstFreeRow * kColumns;
    for (const std::string& row : rows) {
        for (const std::string& word : Strings::Words(row)) {
            // The increment sits in the initializer so that it runs for empty cells too; otherwise
            // the items after a ".." would land too far forward.
            if (++number; word != "..") {
                // Only one digit is read: "n6" is Item1 at level 6, whereas "n10" would come out
                // as level 1.
                PrefJson::Save(MergeItemInfoClass{kLetters.at(word[0]), word[1] - '0'},
                               fmt::format("gridCellSave{}_item", number));
            }
        }
    }
    // The builder runs when the scene is loaded, after the rows above are in the save for the
    // cells to read.
    Scenes::Register("Garden", [this](Scene& scene) {
        Camera& camera = AddGardenCamera(scene);
        scene.Add("Screen").Add<Canvas>(CanvasMode::Camera, 0).Object().SetTag(MergeDragPosHelper::kScreenCanvasTag);
        // Emplacing destroys the garden of an earlier Open first, so the same fixture can open
        // more than once.
        garden.emplace(AddGarden(scene, camera));
        auto& tutorial = scene.Add("Tutorial").Add<MergeTutorialMaster>();
        tutorial.stepParent = tutorial.Object();
        tutorial.tutorialHelperData = tutorial.Object().Add<MergeTutorialMaster_HelperData>();
    });
    Scenes::Load("Garden");
    StepFrames(3);
    // One long frame after another sees the opening zoom out.
    for (int frame = 0; frame < 8; ++frame) {
        // Eight steps of 0.3 s make 2.4 s, so tests start from a camera at rest and screen points
        // stay valid.
        runtime->Step(0.3f);
    }
}

void GardenTest::Reopen() {
    Restart();
    // Called without rows, Open writes no items, so the board comes purely from what the game
    // saved itself.
    Open();
}

GardenTest::Rows GardenTest::Board() const {
    Rows rows(kFreeRows);
    for (int row = 0; row < kFreeRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const MergeGridCell& cell = Cell(column, row);
            rows[row] += (column > 0 ? " " : "") + Spell(cell);
            // An empty cell must have an empty save string; a leftover one would bring the item
            // back on the next opening.
            EXPECT_EQ(SaveStore().GetString(cell.saveKey_item()), cell.HasItem() ? ToJsonText(cell.ItemInfo()) : "");
        }
    }
    return rows;
}

std::vector<MergeItemInfoClass> GardenTest::BubbledItems() const {
    std::vector<MergeItemInfoClass> items;
    // Reads the save, not the bubbles in the scene, so it also shows that they were stored.
    for (const MergeBubbleClass& bubble : PrefJson::Load<MergeBubbleSaveDataClass>("BubbleMasterbubbles").bubbles) {
        items.insert(items.end(), bubble.itemInfos.begin(), bubble.itemInfos.end());
    }
    return items;
}

void GardenTest::FillBoard() {
    for (const auto& cell : garden->board.FindAllEmptyCells()) {
        cell->CreateAndAddItem({MergeItemEnum::Item2, 6});
    }
}

void GardenTest::Press(Vector2 point, int finger) {
    // The point is remembered in passing, for MoveTo starts from it and Release lifts the finger
    // there. `at` throws for any finger but 0 and 1.
    InputFeed::Press(fingers_.at(finger) = point, finger);
    StepFrames();
}

void GardenTest::MoveTo(Vector2 point, int finger) {
    constexpr int kSteps = 4;
    // Stores the new point and yields the old one, which the steps below start from.
    const Vector2 from = std::exchange(fingers_.at(finger), point);
    for (int step = 1; step <= kSteps; ++step) {
        // The points lie at 1/4, 2/4, 3/4 and 4/4 of the way, the last exactly on the target.
        // Without the cast the division would be of integers and give 0 until the last step.
        InputFeed::Move(Math::Lerp(from, point, static_cast<float>(step) / kSteps), finger);
        StepFrames();
    }
}

void GardenTest::Release(int finger) {
    InputFeed::Release(fingers_.at(finger), finger);
    StepFrames();
}

void GardenTest::Tap(Vector2 point) {
    Press(point);
    Release();
}

void GardenTest::Drag(Vector2 from, Vector2 to) {
    Press(from);
    MoveTo(to);
    Release();
}

MergeGridCell& GardenTest::Cell(int column, int row) const {
    // Row -1 is thus the locked row above the free ones, and row 4 the locked one below.
    return garden->CourtyardCell(column, row + kFirstFreeRow);
}

Vector2 GardenTest::At(int column, int row) const {
    return At(Cell(column, row).Object());
}
