#pragma once

#include "match3/engine/kinds/ContentKinds.hpp"
#include "match3/level/LevelTarget.hpp"

/// A goal that adds 1 whenever one class-wide event of an obstacle is raised. Its target is all there is in the level.
class ObstacleTarget : public LevelTarget {
public:
    /// For a kind whose icons have a flight of their own; optional.
    Ref<FlyingLevelTarget> overrideFlyingLevelTargetTemplate;

    void CleanUp() final { counted_.RemoveAll(*this); }
    int Validate(int targetValue, const LevelData& levelData) const override;
    bool SpawnFlyingTarget() const final { return rule_.flies; }
    FlyingLevelTarget* OverrideFlyingLevelTargetTemplate() const final {
        return overrideFlyingLevelTargetTemplate.Get();
    }

protected:
    struct Rule {
        ItemTypeEnum kind = ItemTypeEnum::Empty;
        /// How many times each such item is counted.
        int valuePerItem = 1;
        /// An icon flies to the counter from whatever is counted.
        bool flies = false;
        /// `Updated` is raised a second time when a level begins.
        bool updatesTwice = false;
    };

    template <class... Args>
    ObstacleTarget(Event<Args...>& counted, Rule rule);

private:
    void Initialize_Internal() final;

    EventBase& counted_;
    Action subscribe_;
    Rule rule_;
};

class LevelTarget_AlarmClock final : public ObstacleTarget {
public:
    LevelTarget_AlarmClock();
};

class LevelTarget_Amber final : public ObstacleTarget {
public:
    LevelTarget_Amber();
};

class LevelTarget_Block final : public ObstacleTarget {
public:
    LevelTarget_Block();
};

class LevelTarget_Clay final : public ObstacleTarget {
public:
    LevelTarget_Clay();
};

class LevelTarget_ColorBlock final : public ObstacleTarget {
public:
    LevelTarget_ColorBlock();
};

/// Counts cups.
class LevelTarget_Cupboard final : public ObstacleTarget {
public:
    LevelTarget_Cupboard();
};

/// Counts colour slots.
class LevelTarget_DecorBall final : public ObstacleTarget {
public:
    LevelTarget_DecorBall();
};

class LevelTarget_Dwarf final : public ObstacleTarget {
public:
    LevelTarget_Dwarf();
};

class LevelTarget_Egg final : public ObstacleTarget {
public:
    LevelTarget_Egg();
};

class LevelTarget_HoneyPot final : public ObstacleTarget {
public:
    LevelTarget_HoneyPot();
};

class LevelTarget_IceSculpture final : public ObstacleTarget {
public:
    LevelTarget_IceSculpture();
};

class LevelTarget_Leaf final : public ObstacleTarget {
public:
    LevelTarget_Leaf();
    int Validate(int targetValue, const LevelData& levelData) const override;
};

class LevelTarget_Safe final : public ObstacleTarget {
public:
    LevelTarget_Safe();
};

class LevelTarget_Shelf final : public ObstacleTarget {
public:
    LevelTarget_Shelf();
};

class LevelTarget_StoneStatue final : public ObstacleTarget {
public:
    LevelTarget_StoneStatue();
};

class LevelTarget_Teapot final : public ObstacleTarget {
public:
    LevelTarget_Teapot();
};

/// Counts toast, of which the designer chooses the amount.
class LevelTarget_Toaster final : public ObstacleTarget {
public:
    LevelTarget_Toaster();
    int Validate(int targetValue, const LevelData& levelData) const override;
};

class LevelTarget_Vase final : public ObstacleTarget {
public:
    LevelTarget_Vase();
};

class LevelTarget_WoodGrinder final : public ObstacleTarget {
public:
    LevelTarget_WoodGrinder();
};

/// Counts colour slots.
class LevelTarget_ZapBomb final : public ObstacleTarget {
public:
    LevelTarget_ZapBomb();
};
