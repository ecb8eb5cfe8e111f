#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Routine.hpp"

#include <string>
#include <vector>

class Sprite;

/// One thing that a reward grants, as a row of a reward screen shows it.
class IRewardItem {
public:
    enum class IconType { Small = 0, Large = 1 };

    virtual ~IRewardItem() = default;

    virtual Ref<Sprite> GetIcon(IconType iconType) const = 0;
    virtual std::string Label() const = 0;
    /// `position` is where in the world the item is shown.
    virtual void ApplyImmediate(Vector3 position) = 0;
    /// Grants it with ceremony, and ends when that is over.
    virtual Routine Apply(Vector3 position) = 0;
};

class IReward {
public:
    virtual ~IReward() = default;

    virtual std::vector<Ref<IRewardItem>> GetRewardItems() const = 0;
};
