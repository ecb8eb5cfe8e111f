/*
 * Keeps a list of targets and a list of clearer assignments in step, and works out room and choice
 * from the two. The number of attackers is not stored but counted from the assignments, so
 * dropping one frees its room at once. A clearer has at most one assignment in a set, and removing
 * a target takes its assignments with it.
 */
#include "match3/powerups/flying/FlyingClearer.hpp"
#include "match3/powerups/flying/FlyingClearerTargetManager.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"

using DataWrapper = FlyingClearerTargetManager::DataWrapper;
using Target = FlyingClearerTargetManager::Target;

void DataWrapper::AddTarget(const Target& target) {
    Lists::AddUnique(targets, target);
}

std::vector<Target> DataWrapper::RemoveTargets(const Predicate& predicate) {
    // Collected before anything is erased, so the list does not change while it is walked. The
    // returned pointers keep the targets alive for a caller that moves them to another set.
    std::vector<Target> removed;
    std::ranges::copy_if(targets, std::back_inserter(removed),
                         [&](const Target& target) { return predicate(*target); });
    if (!removed.empty()) {
        Log::Info("Removing {} targets", removed.size());
    }
    for (const Target& target : removed) {
        Log::Info("Removing target for cell {}", target->GridCell());
        Lists::Remove(targets, target);
        std::erase_if(assignments_, [&](const Assignment& assignment) { return assignment.target == target; });
    }
    return removed;
}

bool DataWrapper::TargetExists(const Predicate& predicate) const {
    return std::ranges::any_of(targets, [&](const Target& target) { return predicate(*target); });
}

int DataWrapper::GetAttackerCount(const FlyingClearerTarget& target) const {
    const auto isHeadedThere = [&](const Assignment& assignment) { return assignment.target.get() == &target; };
    return static_cast<int>(std::ranges::count_if(assignments_, isHeadedThere));
}

int DataWrapper::GetCapacity(const FlyingClearerTarget& target) const {
    // Falls below 0 when a target is overcrowded: worth 1 with 3 on their way gives -2.
    return target.IdealAttackerCount() - GetAttackerCount(target);
}

bool DataWrapper::HasTargetWithCapacity() const {
    return TargetExists([this](const FlyingClearerTarget& target) { return GetCapacity(target) > 0; });
}

Target DataWrapper::TryGetTarget(const FlyingClearer& clearer) const {
    const auto found =
        std::ranges::find_if(assignments_, [&](const Assignment& one) { return one.clearer == &clearer; });
    return found != assignments_.end() ? found->target : nullptr;
}

void DataWrapper::SetAttackerTarget(FlyingClearer& clearer, const Target& target) {
    AddTarget(target);
    UnsetAttackerTarget(clearer);
    assignments_.push_back({clearer, target});
}

void DataWrapper::UnsetAttackerTarget(const FlyingClearer& clearer) {
    std::erase_if(assignments_, [&](const Assignment& assignment) { return assignment.clearer == &clearer; });
}

Target DataWrapper::SelectTarget(FlyingClearer& clearer, bool allowOvercrowding) {
    std::vector<Target> candidates = targets;
    // Full targets stay in the draw only when overcrowding is allowed and none has room. Of two
    // targets worth 1 and 2 with one clearer each, only the second remains.
    if (HasTargetWithCapacity() || !allowOvercrowding) {
        std::erase_if(candidates, [this](const Target& target) { return GetCapacity(*target) <= 0; });
    }
    if (candidates.empty()) {
        return nullptr;
    }
    Target chosen = Random::Pick(candidates);
    SetAttackerTarget(clearer, chosen);
    return chosen;
}
