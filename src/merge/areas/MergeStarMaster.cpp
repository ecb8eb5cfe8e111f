/*
 * Turns each merge event into stars that fly to nearby locks. CreateStar counts a star, lets
 * ChooseLock pick its goal, books it on that lock's record and launches a flyer, whose arrival
 * calls back into the lock.
 */
#include "merge/areas/MergeStarMaster.hpp"

#include "framework/toasts/ToastManager.hpp"
#include "merge/areas/MergeAreaGridLockClass.hpp"
#include "merge/areas/MergeGridCell_Lock.hpp"
#include "merge/areas/MergeStarFlyer.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "services/saved/SavedValues.hpp"

#include <algorithm>
#include <vector>

void MergeStarMaster::HandleCreated() {
    eventHolder->OnMergeHappenEvent.Add(*this, &MergeStarMaster::CreateStar);
}

void MergeStarMaster::HandleDisabled() {
    eventHolder->OnMergeHappenEvent.Remove(*this, &MergeStarMaster::CreateStar);
}

void MergeStarMaster::CreateStar(Vector3 position, const MergeItemInfoClass& item) {
    for (int star = 0; star < itemHolder->GetStarAmount(item); ++star) {
        // The total is raised before a lock is sought, so a star that finds none still counts. If
        // a merge gives 3 stars and there is room for one, the total rises by 2: the second star
        // finds no lock and ends the loop.
        saveInt_star->SetIntValue(saveInt_star->intValue() + 1);
        const Ref<MergeGridCell_Lock> lock = ChooseLock(position);
        if (!lock) {
            Log::Error("ERROR: lock item NOT found");
            eventHolder->OnNoLockedGridFound.Raise();
            ToastManager::TryShowToast(noItemToast);
            return;
        }
        // Booked as coming before the flight; StarReached later turns it into a received star.
        lock->GridLockPack().AddStarComing(1);
        mergeStarFlyer->Create(layerHolder->layerLockStar, Object(), position, lock->Object(),
                               [lock] { lock->StarReached(); });
    }
}

MergeGridCell_Lock* MergeStarMaster::ChooseLock(Vector3 position) const {
    std::vector<MergeGridCell_Lock*> locks;
    for (const auto& lock : MergeGridMaster::instance->GridCellsLock()) {
        // IsLockItem must be tested first, because GridLockPack dereferences a record that is null
        // on an open lock.
        if (lock->IsLockItem() && lock->GridLockPack().CanAddStar(1)) {
            locks.push_back(lock.Get());
        }
    }
    if (locks.empty()) {
        return nullptr;
    }
    const auto distanceTo = [position](const MergeGridCell_Lock* lock) {
        return glm::distance(lock->Object().Position(), position);
    };
    // Locks at equal distance keep their order in the master's list.
    std::ranges::stable_sort(locks, {}, distanceTo);
    for (const MergeGridCell_Lock* lock : locks) {
        Log::Info("cell lock {0} dis: {1}", lock->Object().Name(), distanceTo(lock));
    }
    // The upper bound is capped by the number of candidates: with a limit of 3, five locks give
    // index 0 to 2, and two locks give 0 or 1.
    return locks[Random::Range(0, Math::Clamp(maxItemToFeedStar, 0, Lists::Count(locks)))];
}
