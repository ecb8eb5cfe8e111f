#pragma once

#include "platform/scene/Component.hpp"

#include <string>

class AnimationEventListener;
class Animator;
class Match3Runner;
class ScriptableLevelData;
class SpriteRenderer;

namespace HelpLevels {

/// The board of one task, with all that comes and goes with it.
class Match3Pack final : public Component {
public:
    Ref<::Match3Runner> match3Runner;
    /// Behind the obstacles: what clearing them lays free.
    Ref<SpriteRenderer> targetSpriteRenderer;
    // With all three it leaves by a clip, which must end by calling the listener.
    Ref<Animator> animator;
    std::string destroyParameter;
    Ref<AnimationEventListener> animationEventListener;
    /// Raised as it starts to leave, before another board can take its goals over.
    Event<> onLeaving;

    /// Called on the template. A search of the scene finds the new board before any that is still leaving.
    Match3Pack& Create() const;
    void GenerateAndRun(::ScriptableLevelData& level);
    /// Lets go of the goals at once, plays the board out and destroys it. Run it on a host that outlives the pack.
    static Routine Leave(Ref<Match3Pack> pack);

    ::Match3Runner& Match3Runner() const { return *match3Runner; }

private:
    bool isTargetClearObstacles = false;
};

}  // namespace HelpLevels
