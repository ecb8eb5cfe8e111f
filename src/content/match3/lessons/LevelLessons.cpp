#include "content/match3/lessons/LevelLessons.hpp"

#include "content/match3/LevelAssets.hpp"
#include "content/match3/lessons/Lesson.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/level/tutorial/TutorialRunner_LevelBased.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

class Syllabus {
public:
    explicit Syllabus(Scene& scene) : overlay_(AddTutorialOverlay(scene)), root_(scene.Add("Lessons")) {}

    /// Begins the lesson of a level of assets/levels/main, by its file's name. Without such a level it never plays.
    Lesson On(const std::string& levelName) {
        auto& runner = root_.AddChild(levelName).Add<TutorialRunner_LevelBased>();
        for (const auto& level : Levels().preLoopLevels) {
            if (level->Name() == levelName) {
                runner.level = level;
            }
        }
        return {runner.Object(), "Level" + levelName, overlay_};
    }

private:
    TutorialOverlay overlay_;
    SceneObject& root_;
};

}  // namespace

void AddLevelLessons(Scene& scene, const LessonWidgets& widgets) {
    Syllabus syllabus(scene);
    syllabus.On("001")
        .Swap("Lesson/FirstSwap", {3, 2}, {3, 3}, Area({2, 3}, {4, 3}))
        .Point("Lesson/Goal", widgets.goalPanel);
}
