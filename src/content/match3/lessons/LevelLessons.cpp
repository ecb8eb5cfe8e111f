/*
 * Writes the lessons of the main levels into a scene. A Syllabus adds the shared overlay and then,
 * for a level's name, an object with a runner and an empty Lesson, which the functions below fill
 * with moves, boosters or obstacles. The cells are fixed to the layouts of the level files, so
 * whoever changes such a board must check its lesson too.
 */
#include "content/match3/lessons/LevelLessons.hpp"

#include "content/match3/LevelAssets.hpp"
#include "content/match3/lessons/Lesson.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/level/tutorial/TutorialRunner_LevelBased.hpp"
#include "match3/powerups/boosters/Booster.hpp"
#include "match3/powerups/boosters/BoosterButton.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

class Syllabus {
public:
    // Members are set up in the order of their declaration, so the overlay enters the scene before
    // the root of the lessons.
    explicit Syllabus(Scene& scene) : overlay_(AddTutorialOverlay(scene)), root_(scene.Add("Lessons")) {}

    /// Begins the lesson of a level of assets/levels/main, by its file's name. Without such a level it never plays.
    Lesson On(const std::string& levelName) {
        auto& runner = root_.AddChild(levelName).Add<TutorialRunner_LevelBased>();
        // Only the levels before the loop are searched, and the name must match in full: "7" does
        // not find "007". Should two levels share a name, the last one wins.
        for (const auto& level : Levels().preLoopLevels) {
            if (level->Name() == levelName) {
                runner.level = level;
            }
        }
        // The tutorial goes on the runner's own object. For level 007 its key is "Level007".
        return {runner.Object(), "Level" + levelName, overlay_};
    }

private:
    TutorialOverlay overlay_;
    SceneObject& root_;
};

// Each powerup is made in the bottom row, where no cascade can move it before the player is asked to fire it.
void TeachMoves(Syllabus& syllabus, SceneObject& goalPanel) {
    syllabus.On("001").Swap("Lesson/FirstSwap", {3, 2}, {3, 3}, Area({1, 3}, {3, 3})).Point("Lesson/Goal", goalPanel);
    // The tap names the cell on which the swap ends, {3, 7}, as the rocket is expected there.
    // Change one and the other must follow.
    syllabus.On("002").Swap("Lesson/Rocket", {3, 6}, {3, 7}, Area({1, 7}, {4, 7})).Tap("Lesson/FireRocket", {3, 7});
    // The lit cells form an L with its corner at {5, 7}, which Area cannot describe, so they are
    // listed. Light adds the two swapped cells, which makes six.
    syllabus.On("003")
        .Swap("Lesson/Bomb", {6, 7}, {5, 7}, {{5, 5}, {5, 6}, {3, 7}, {4, 7}})
        .Tap("Lesson/FireBomb", {5, 7});
    syllabus.On("005").Swap("Lesson/Pinwheel", {5, 7}, {4, 7}, Area({3, 6}, {4, 7})).Tap("Lesson/FirePinwheel", {4, 7});
    // The orb is fired by a second swap, not by a tap, so the cell where the first swap ends is
    // the one where the second begins.
    syllabus.On("006").Swap("Lesson/Orb", {4, 7}, {4, 8}, Area({2, 8}, {6, 8})).Swap("Lesson/FireOrb", {4, 8}, {4, 7});
    syllabus.On("007").Swap("Lesson/Combo", {3, 4}, {4, 4});
    syllabus.On("021").Say("Lesson/Bonus");
}

/// Each on the level that unlocks it.
void TeachBoosters(Syllabus& syllabus, SceneObject& boosterBar) {
    // Buttons that are inactive at this moment are included, or their boosters would get no
    // lesson.
    for (BoosterButton* button : boosterBar.FindAllInChildren<BoosterButton>(Search::IncludeInactive)) {
        // A required level of 9 becomes "009", the form of the file names. The term is built from
        // the name of the button's object, so renaming that object changes which text is asked
        // for.
        syllabus.On(fmt::format("{:03}", button->booster->RequiredLevel()))
            .UseBooster("Lesson/" + button->Object().Name(), *button);
    }
}

// A kind must go into the list that fits its enum: ice and honey are floors, leaves and curtains
// are covers, the rest are items. A term and its kind may differ in name: "Lesson/Owls" lights
// ItemTypeEnum::Dwarf.
void IntroduceObstacles(Syllabus& syllabus) {
    syllabus.On("004").Show("Lesson/Crates", {.items = {ItemTypeEnum::Block}});
    syllabus.On("008").Show("Lesson/Teapots", {.items = {ItemTypeEnum::Teapot}});
    syllabus.On("010").Show("Lesson/Ice", {.floors = {UnderlayTypeEnum::Ice}});
    syllabus.On("012").Show("Lesson/Gems", {.items = {ItemTypeEnum::Gem}});
    syllabus.On("013").Show("Lesson/Cupboards", {.items = {ItemTypeEnum::Cupboard}});
    syllabus.On("015").Show("Lesson/Owls", {.items = {ItemTypeEnum::Dwarf}});
    syllabus.On("018").Show("Lesson/Leaves", {.covers = {OverlayTypeEnum::Leaf}});
    syllabus.On("022").Show("Lesson/Vases", {.items = {ItemTypeEnum::Vase}});
    syllabus.On("023").Show("Lesson/PaintedBlocks", {.items = {ItemTypeEnum::ColorBlock}});
    syllabus.On("025").Show("Lesson/AlarmClocks", {.items = {ItemTypeEnum::AlarmClock}});
    syllabus.On("026").Show("Lesson/Honey", {.floors = {UnderlayTypeEnum::Honey}});
    syllabus.On("027").Show("Lesson/HoneyPots", {.items = {ItemTypeEnum::HoneyPot}});
    syllabus.On("030").Show("Lesson/Stalls", {.items = {ItemTypeEnum::Shelf}});
    syllabus.On("032").Show("Lesson/Toasters", {.items = {ItemTypeEnum::Toaster}});
    syllabus.On("034").Show("Lesson/Eggs", {.items = {ItemTypeEnum::Egg}});
    syllabus.On("036").Show("Lesson/Curtains", {.covers = {OverlayTypeEnum::Curtain}});
    syllabus.On("038").Show("Lesson/Clay", {.items = {ItemTypeEnum::Clay}});
    syllabus.On("041").Show("Lesson/Statues", {.items = {ItemTypeEnum::StoneStatue}});
    syllabus.On("042").Show("Lesson/Plates", {.items = {ItemTypeEnum::DecorBall}});
    syllabus.On("044").Show("Lesson/Saws", {.items = {ItemTypeEnum::WoodGrinder}});
    syllabus.On("046").Show("Lesson/Amber", {.items = {ItemTypeEnum::Amber}});
    syllabus.On("048").Show("Lesson/IcePeacocks", {.items = {ItemTypeEnum::IceSculpture}});
    syllabus.On("051").Show("Lesson/Safes", {.items = {ItemTypeEnum::Safe}});
    syllabus.On("052").Show("Lesson/Cauldrons", {.items = {ItemTypeEnum::Cauldron}});
    syllabus.On("055").Show("Lesson/LightningBombs", {.items = {ItemTypeEnum::ZapBomb}});
}

}  // namespace

// The Syllabus ends with this function, while the objects it added stay in the scene. The lesson
// on goals keeps a reference to the goal panel, so the panel must last as long as that lesson.
void AddLevelLessons(Scene& scene, const LessonWidgets& widgets) {
    Syllabus syllabus(scene);
    TeachMoves(syllabus, widgets.goalPanel);
    TeachBoosters(syllabus, widgets.boosterBar);
    IntroduceObstacles(syllabus);
}
