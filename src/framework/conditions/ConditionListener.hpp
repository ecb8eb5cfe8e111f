#pragma once

#include "platform/scene/Component.hpp"

namespace DrelkAssets::ConditionSystem {

class Condition;

/// Turns the conditions on its object into actions, at the moments that its switches choose.
class ConditionListener : public Component {
public:
    Event<> onConditionsMet;
    Event<> onConditionsNotMet;
    Event<bool> onCondition;
    Event<bool> onNotCondition;
    bool checkWhenCreated = false;
    bool checkWhenEnabled = false;
    bool checkAtStart = false;
    bool checkOnChange = false;

    void Check();

    void HandleCreated() override;
    void HandleEnabled() override { CheckIf(checkWhenEnabled); }
    void HandleStarted() override { CheckIf(checkAtStart); }

private:
    void CheckIf(bool isChosen);

    std::vector<Ref<Condition>> conditions;
};

}  // namespace DrelkAssets::ConditionSystem
