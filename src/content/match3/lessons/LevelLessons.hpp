#pragma once

class Scene;
class SceneObject;

/// The parts of a level's interface that lessons point at.
struct LessonWidgets {
    SceneObject& goalPanel;
    SceneObject& boosterBar;
};

/// The tutorial overlay, and the lessons of all main levels. Each plays whenever its level starts.
void AddLevelLessons(Scene& scene, const LessonWidgets& widgets);
