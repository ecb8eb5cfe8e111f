/*
 * Gathers the conditions of its object once and raises the matching events at each check, passing
 * the result and its opposite to the two bool events.
 */
#include "framework/conditions/ConditionListener.hpp"

#include "framework/conditions/Condition.hpp"

namespace DrelkAssets::ConditionSystem {

void ConditionListener::Check() {
    const bool isMet = Condition::ConditionsMet(conditions);
    (isMet ? onConditionsMet : onConditionsNotMet).Raise();
    onCondition.Raise(isMet);
    onNotCondition.Raise(!isMet);
}

void ConditionListener::HandleCreated() {
    // Must precede the check below, since an empty list would count as met.
    conditions = Condition::GetConditions(*this);
    if (checkOnChange) {
        for (const Ref<Condition>& condition : conditions) {
            condition->StateChanged.Add(*this, &ConditionListener::Check);
        }
    }
    CheckIf(checkWhenCreated);
}

void ConditionListener::CheckIf(bool isChosen) {
    if (isChosen) {
        Check();
    }
}

}  // namespace DrelkAssets::ConditionSystem
