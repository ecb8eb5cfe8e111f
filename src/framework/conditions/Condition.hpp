#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "platform/scene/Component.hpp"

namespace DrelkAssets::ConditionSystem {

/// Something that holds or does not. The conditions on one object must all hold together.
class Condition : public Component {
public:
    /// Raised when the answer may have changed.
    Event<> StateChanged;

    virtual bool ConditionMet() const = 0;

    /// Asks in order, and no further than the first that is not met.
    static bool ConditionsMet(const std::vector<Ref<Condition>>& conditions);
    static std::vector<Ref<Condition>> GetConditions(const Component& target);

protected:
    void InvokeStateChanged() { StateChanged.Raise(); }
};

/// Holds in certain scenes, or in all but those.
class Condition_Scene : public Condition {
public:
    enum class ModeEnum { blacklist = 0, whitelist = 1 };

    std::vector<Ref<Zyr::ScriptableValue::ScriptableScene>> scenes;
    ModeEnum mode = ModeEnum::blacklist;

    bool ConditionMet() const override;
    void HandleCreated() override;
};

}  // namespace DrelkAssets::ConditionSystem
