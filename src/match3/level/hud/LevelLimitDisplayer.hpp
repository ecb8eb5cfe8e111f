#pragma once

#include "platform/scene/Component.hpp"

class Match3Runner;
class Text;

/// Shows the moves that are left.
class LevelLimitDisplayer final : public Component {
public:
    Ref<Text> limitText;

    /// Where bought moves fly to.
    Vector3 LevelLimitPosition() const;

    void HandleCreated() override;
    void HandleStarted() override { UpdateLimitText(); }

private:
    void UpdateLimitText();

    Ref<Match3Runner> match3Runner;
};
