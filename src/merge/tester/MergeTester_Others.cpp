/*
 * Wires the panel's remaining buttons: reset, level, log, daily reward and race. Most pass the
 * click straight on to the object concerned; resetting and switching the log take several steps
 * here.
 */
#include "merge/tester/MergeTester_Others.hpp"

#include "framework/prefs/PrefInt.hpp"
#include "framework/prefs/PrefTime.hpp"
#include "framework/toasts/ToastManager.hpp"
#include "home/daily/DailyRewardHolderScriptable.hpp"
#include "liveops/race/LiveOpsScriptable_HyperRush.hpp"
#include "merge/tester/MergeSceneHelper_LevelJumper.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

#include <string>

void MergeTester_Others::HandleStarted() {
    resetButton->onClick.Add(*this, &MergeTester_Others::ResetGame);
    levelIncreaseButton->onClick.Add(*this, &MergeTester_Others::IncreaseLevel);
    logButton->onClick.Add(*this, &MergeTester_Others::ToggleLog);
    rewaindDailyRewardButton->onClick.Add(*this, [this] { dailyRewardHolder->RewindSavedDate(); });
    IncreaseDailyRewardClaimCountButton->onClick.Add(*this, [this] { dailyRewardHolder->IncreaseClaimCount(); });
    hyperRushReduceActiveTimeButton->onClick.Add(*this,
                                                 [this] { liveOpsSo_HyperRush->FakeRemoveFivePercentageDuration(); });
    hyperRushNextDayButton->onClick.Add(*this, [this] { liveOpsSo_HyperRush->FakeStartMinusDay(); });
}

void MergeTester_Others::ResetGame() {
    SaveStore().DeleteAll();
    Scenes::Load("StartLoadingScene");
    // The caches are separate from the store, so values read earlier would outlive DeleteAll if
    // they were not cleared too.
    PrefTime::ClearCache();
    PrefInt::ClearCache();
}

void MergeTester_Others::IncreaseLevel() {
    // Goes through the jumper so that the menu and the play button refresh as well. It moves one
    // level and does not consult the list of jumps.
    levelJumper->IncreaseLevel();
    ToastManager::TryShowToast(std::string("TEST: level increased +1"));
}

void MergeTester_Others::ToggleLog() {
    Log::SetFilter(Log::IsOn() ? LogLevel::Exception : LogLevel::Information);
    RefreshLogButton();
}

void MergeTester_Others::RefreshLogButton() {
    // Needs two sprites, with off at 0 and on at 1.
    logButtonImage->sprite = buttonSprites[Log::IsOn() ? 1 : 0];
}
