/*
 * Opens the task groups in turn and hides the buttons while a board or a task's scene plays. A
 * click hands the task's board to `runMatch3`, and the win comes back through `OnWin`, which
 * records the task and plays its scene. `OnAnimationFinished` then moves on to the next group or
 * to the finish. Without a `GraphicManager` the same steps follow at once.
 */
#include "match3/level/help/LevelManager.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "match3/level/help/GraphicManager.hpp"
#include "platform/core/Lists.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"

namespace HelpLevels {

void TaskButton::HandleCreated() {
    button->onClick.Add(*this, &TaskButton::OnClick);
}

void TaskButton::Initialize(const Task& ownTask, Handler handler) {
    if (!std::exchange(isInitialized, true)) {
        task = ownTask;
        onClick = std::move(handler);
    }
}

void TaskButton::OnClick() {
    if (onClick) {
        onClick(task);
    }
}

LevelManager& LevelManager::Create(SceneObject& parent, BoardRunner boardRunner) const {
    return Instantiate(*this, &parent, [&](LevelManager& manager) { manager.runMatch3 = std::move(boardRunner); });
}

void LevelManager::HandleCreated() {
    graphicManager = Object().FindInChildren<GraphicManager>();
    for (const TaskGroup& group : taskGroups) {
        for (const Task& task : group.tasks) {
            task.taskButton->Object().SetParent(*taskButtonParent);
            task.taskButton->Initialize(task, std::bind_front(&LevelManager::OnTaskButtonClicked, this));
        }
    }
}

void LevelManager::HandleStarted() {
    UpdateTaskButtons();
    SetShowTaskButtons(false);
    if (graphicManager) {
        graphicManager->PlayStartingSequence([this] { OnAnimationFinished(); });
    } else {
        OnAnimationFinished();
    }
}

int LevelManager::GetTaskIndex(const Task& task) const {
    int before = 0;
    for (const TaskGroup& group : taskGroups) {
        if (const int index = Lists::IndexOf(group.tasks, task); index >= 0) {
            // With groups of 2 and 3 tasks, the second task of the second group gets 2 + 1 = 3,
            // which is also its place in `GraphicManager::sequences`.
            return before + index;
        }
        before += Lists::Count(group.tasks);
    }
    return -1;
}

bool LevelManager::IsTaskCompleted(const Task& task) const {
    return Lists::Contains(completedTasks, task);
}

void LevelManager::UpdateTaskButtons() {
    for (const TaskGroup& group : taskGroups) {
        for (const Task& task : group.tasks) {
            // The groups are compared by address, which works because `CurrentTaskGroup` returns a
            // reference into `taskGroups`.
            task.taskButton->Object().SetActive(&group == &CurrentTaskGroup() && !IsTaskCompleted(task));
        }
    }
}

void LevelManager::OnTaskButtonClicked(const Task& task) {
    if (IsTaskCompleted(task)) {
        return;
    }
    SetShowTaskButtons(false);
    // Set before the board starts, since `LevelRunner` asks for the current task's index during
    // that call.
    currentTask = task;
    runMatch3(*task.scriptableLevelData, [this] { OnWin(); });
}

void LevelManager::OnWin() {
    // `currentTask` is empty from here on, so the scene's index has to come from this copy.
    const Task task = std::exchange(currentTask, {});
    completedTasks.push_back(task);
    if (graphicManager) {
        graphicManager->LevelCompleted(GetTaskIndex(task), [this] { OnAnimationFinished(); });
    } else {
        OnAnimationFinished();
    }
}

void LevelManager::OnAnimationFinished() {
    if (std::ranges::all_of(CurrentTaskGroup().tasks, std::bind_front(&LevelManager::IsTaskCompleted, this))) {
        // With two groups, index 0 moves on to 1, and at 1 the finish plays. The index then stays
        // on the last group, so `CurrentTaskGroup` remains valid and `UpdateTaskButtons` finds all
        // its tasks won.
        if (Lists::HasIndex(taskGroups, _currentTaskGroupIndex + 1)) {
            ++_currentTaskGroupIndex;
        } else {
            PlayFinish();
        }
    }
    UpdateTaskButtons();
    SetShowTaskButtons(true);
}

void LevelManager::PlayFinish() {
    if (graphicManager) {
        graphicManager->PlayFinishingSequence([this] { Finished.Raise(); });
    } else {
        Finished.Raise();
    }
    // The sound does not wait for `Finished`, which a closing timeline holds back.
    if (finishAudio) {
        finishAudio->Play_Flat();
    }
}

}  // namespace HelpLevels
