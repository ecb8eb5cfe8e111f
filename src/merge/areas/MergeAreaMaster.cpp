/*
 * Listens to the areas that begin worlds and, at any change in one, goes through all of them again
 * to unlock the worlds of those that are open. When no locked cell is found, it has the first
 * ready area call for attention. The authoring methods gather the scene's areas, preset their
 * looks and log errors in their setup.
 */
#include "merge/areas/MergeAreaMaster.hpp"

#include "merge/areas/MergeArea.hpp"
#include "merge/areas/MergeAreaGridLockClass.hpp"
#include "merge/areas/MergeArea_Graphic.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/Scenes.hpp"

#include <algorithm>
#include <string>

void MergeAreaMaster::HandleEnabled() {
    for (const MergeAreaWorldStarter& starter : worldStarters) {
        starter.area->OnChangeStateEvent.Add(*this, &MergeAreaMaster::UnlockWorlds);
    }
    eventHolder->OnNoLockedGridFound.Add(*this, &MergeAreaMaster::ShowReadyArea);
}

void MergeAreaMaster::HandleDisabled() {
    for (const MergeAreaWorldStarter& starter : worldStarters) {
        // An area may already be gone when this is disabled, so its reference is tested first.
        if (starter.area) {
            starter.area->OnChangeStateEvent.RemoveAll(*this);
        }
    }
    eventHolder->OnNoLockedGridFound.RemoveAll(*this);
}

void MergeAreaMaster::UnlockWorlds() {
    for (const MergeAreaWorldStarter& starter : worldStarters) {
        if (starter.area->IsOpened()) {
            // Runs on start and again at each change, so it is called repeatedly for worlds that
            // are already unlocked.
            mergeItemHolder->MergeDataWorldProgress.TryUnlockWorld(starter.worldUnlockNum);
        }
    }
}

void MergeAreaMaster::ShowReadyArea() {
    // If several areas are ready, their order in mergeAreas decides.
    const auto ready = std::ranges::find_if(mergeAreas, &MergeArea::IsAreaState_ReadyToOpen);
    if (ready != mergeAreas.end()) {
        (*ready)->OnCallState();
    }
}

void MergeAreaMaster::CollectAreas() {
    const auto areas = Scenes::FindAll<MergeArea>(Search::IncludeInactive);
    mergeAreas.assign(areas.begin(), areas.end());
}

void MergeAreaMaster::PresetData() {
    CollectAreas();
    RandomSource& random = Random::Cosmetic();
    for (const auto& area : mergeAreas) {
        area->Preset({random.Value(), random.Value(), random.Value(), 1});
    }
}

void MergeAreaMaster::PresetAreaGraphic() {
    // Works on the list as it stands: unlike PresetData and ValidateData, it does not collect the
    // areas first.
    for (const auto& area : mergeAreas) {
        area->Object().Get<MergeArea_Graphic>().PresetData();
    }
}

void MergeAreaMaster::ValidateData() {
    // The check for repeated keys compares against this list, so it has to be complete before the
    // first area is checked.
    CollectAreas();
    for (const auto& area : mergeAreas) {
        ValidateArea(*area);
    }
}

void MergeAreaMaster::ValidateArea(const MergeArea& area) const {
    const std::string& name = area.Object().Name();
    bool hasHomelessLock = false;
    for (const MergeAreaGridLockClass& lock : area.GetLockPackList()) {
        if (area.NeedsNewCell(lock)) {
            Log::Error("fill the validate lock items {}", name);
            hasHomelessLock = true;
        }
    }
    // Each such lock has its own error above; this sums them up once for the area.
    if (hasHomelessLock) {
        Log::Warning("fill the validate lock items");
    }
    if (area.HalfSaveKey().empty()) {
        Log::Error("ERROR: save key is wrong {} saveKey: {}", name, area.HalfSaveKey());
    }
    // The area counts itself, so a key is repeated from 2 upwards, and every area that shares it
    // is reported.
    if (std::ranges::count(mergeAreas, area.HalfSaveKey(), &MergeArea::HalfSaveKey) > 1) {
        Log::Error("ERROR: repeated saveKey {} saveKey: {}", name, area.HalfSaveKey());
    }
}
