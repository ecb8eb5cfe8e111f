/*
 * Counts cleared dots of one colour group. Each goal joins a shared list when its level begins and
 * leaves it in CleanUp, and the static methods answer from that list.
 */
#include "match3/level/LevelTarget_Dot.hpp"

#include "match3/engine/content/Dot.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"

bool LevelTarget_Dot::IsColorGroupPendingTarget(Match3::ColorMask colorGroup) {
    // Several goals may share a colour, and one unfinished goal is enough. An empty list gives
    // false.
    return std::ranges::any_of(*currentLevelTargets, [colorGroup](const Ref<LevelTarget_Dot>& target) {
        return target->colorGroup == colorGroup && !target->IsCompleted();
    });
}

void LevelTarget_Dot::LogCurrent() {
    for (const Ref<LevelTarget_Dot>& target : *currentLevelTargets) {
        Log::Info("Color group {}, isCompleted: {}", target->colorGroup, target->IsCompleted() ? "True" : "False");
    }
}

void LevelTarget_Dot::Initialize_Internal() {
    // Also clears the completed flag of the last level, provided the target is above 0.
    SetCurrentValue(0);
    Dot::Cleared_Static.Add(*this, &LevelTarget_Dot::OnDotCleared);
    Lists::AddUnique(*currentLevelTargets, this);
}

void LevelTarget_Dot::CleanUp() {
    Dot::Cleared_Static.Remove(*this, &LevelTarget_Dot::OnDotCleared);
    Lists::Remove(*currentLevelTargets, this);
}

int LevelTarget_Dot::Validate(int targetValue, const LevelData&) const {
    // A target of 0 would be complete at the first SetCurrentValue(0), so the least is 1.
    return std::max(1, targetValue);
}

void LevelTarget_Dot::OnDotCleared(Dot& dot, Vector3 position) {
    if (dot.ColorGroup() == colorGroup) {
        CountAt(position);
    }
}
