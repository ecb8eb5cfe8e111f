#pragma once

#include "platform/scene/Component.hpp"

#include <string>

class Match3Runner;
class Text;

/// For comparing attempts at a level: saves the moves and the powerups of each win, and shows those of the last one.
class PowerupAndMoveCounter final : public Component {
public:
    // All optional.
    Ref<Text> lastText;
    Ref<Text> levelNumberText;
    Ref<Text> text;

    void HandleStarted() override;

private:
    std::string LastMoveCountKey() const;
    std::string LastPowerupCountKey() const;
    void CountPowerup() { ++createdPowerupCount; }
    void OnWinning();
    void OnWin();

    Ref<Match3Runner> runner;
    int usedLimitCount = 0;
    int createdPowerupCount = 0;
    int levelNumber = 0;
};
