#pragma once

#include "platform/scene/Component.hpp"

#include <vector>

class Button;
class ScriptableLevelData;

namespace DrelkAssets::Audio {
class ScriptableAudio;
}

namespace HelpLevels {

class GraphicManager;
class TaskButton;

/// One thing to be done in a help level: the button that starts it, and the board on which it is won.
struct Task {
    Ref<TaskButton> taskButton;
    Ref<::ScriptableLevelData> scriptableLevelData;

    bool operator==(const Task&) const = default;
};

/// Tasks that are open together, to be won in any order.
struct TaskGroup {
    std::vector<Task> tasks;
};

class TaskButton final : public Component {
public:
    using Handler = std::function<void(const Task&)>;

    Ref<Button> button;

    /// Only the first call counts.
    void Initialize(const Task& ownTask, Handler handler);
    void OnClick();

    void HandleCreated() override;

private:
    bool isInitialized = false;
    Task task;
    Handler onClick;
};

/// Leads through the tasks of one help level, group by group, with a scene of its picture after each.
class LevelManager final : public Component {
public:
    /// Plays a board, and calls back when it is won.
    using BoardRunner = std::function<void(::ScriptableLevelData&, Action)>;

    std::vector<TaskGroup> taskGroups;
    /// The buttons are moved under it, to be shown and hidden together.
    Ref<SceneObject> taskButtonParent;
    /// Optional.
    Ref<DrelkAssets::Audio::ScriptableAudio> finishAudio;
    /// Every task is won, and the closing scene has played.
    Event<> Finished;

    /// Called on the template.
    LevelManager& Create(SceneObject& parent, BoardRunner boardRunner) const;

    int CurrentTaskGroupIndex() const { return _currentTaskGroupIndex; }
    const TaskGroup& CurrentTaskGroup() const { return taskGroups.at(_currentTaskGroupIndex); }
    bool ShowTaskButtons() const { return taskButtonParent->IsActiveSelf(); }
    /// Counted across all groups; -1 for a task that is in none.
    int GetTaskIndex(const Task& task) const;
    int GetCurrentTaskIndex() const { return GetTaskIndex(currentTask); }
    bool IsTaskCompleted(const Task& task) const;

    void HandleCreated() override;
    void HandleStarted() override;

private:
    void SetShowTaskButtons(bool isShown) { taskButtonParent->SetActive(isShown); }
    void UpdateTaskButtons();
    void OnTaskButtonClicked(const Task& task);
    void OnWin();
    void OnAnimationFinished();
    void PlayFinish();

    int _currentTaskGroupIndex = 0;
    /// Empty between tasks.
    Task currentTask;
    std::vector<Task> completedTasks;
    /// Optional.
    Ref<GraphicManager> graphicManager;
    BoardRunner runMatch3;
};

}  // namespace HelpLevels
