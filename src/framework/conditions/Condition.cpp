/*
 * Answers whether a set of conditions holds, and supplies one that compares the active scene with
 * a list.
 */
#include "framework/conditions/Condition.hpp"

#include "platform/scene/Scenes.hpp"

namespace DrelkAssets::ConditionSystem {

// An empty list counts as met.
bool Condition::ConditionsMet(const std::vector<Ref<Condition>>& conditions) {
    return std::ranges::all_of(conditions, [](const Ref<Condition>& condition) { return condition->ConditionMet(); });
}

std::vector<Ref<Condition>> Condition::GetConditions(const Component& target) {
    const std::vector<Condition*> found = target.Object().FindAll<Condition>();
    return {found.begin(), found.end()};
}

bool Condition_Scene::ConditionMet() const {
    const bool isListed =
        std::ranges::any_of(scenes, [](const auto& listed) { return listed->Value().scene == Scenes::ActiveName(); });
    // A listed scene meets a whitelist and fails a blacklist. With no scenes listed, a blacklist
    // therefore holds everywhere and a whitelist nowhere.
    return isListed == (mode == ModeEnum::whitelist);
}

void Condition_Scene::HandleCreated() {
    Scenes::Loaded.Add(*this, &Condition_Scene::InvokeStateChanged);
}

}  // namespace DrelkAssets::ConditionSystem
