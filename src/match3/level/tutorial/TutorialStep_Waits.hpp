#pragma once

#include "framework/tutorial/TutorialStep.hpp"

/// Lasts for as long as a booster is in use.
class TutorialStep_WaitForBooster final : public DrelkAssets::Tutorial::TutorialStep_Base {
public:
    void Run() override;

private:
    Routine Wait();
};

/// Lasts until the board has settled.
class TutorialStep_WaitForGridIdle final : public DrelkAssets::Tutorial::TutorialStep_Base {
public:
    /// Without a break.
    float idleDuration = 1;

    void Run() override;

private:
    Routine Wait();
};
