#pragma once

#include "platform/scene/Component.hpp"

#include <vector>

class MergeArea;
class MergeEventHolderSciptable;
class MergeItemHolderScriptable;

/// Watches all areas: it unlocks the worlds that they begin, and points out the next one when stars have nowhere to go.
class MergeAreaMaster : public Component {
public:
    struct MergeAreaWorldStarter {
        Ref<MergeArea> area;
        int worldUnlockNum = 0;
    };

    std::vector<Ref<MergeArea>> mergeAreas;
    std::vector<MergeAreaWorldStarter> worldStarters;
    Ref<MergeItemHolderScriptable> mergeItemHolder;
    Ref<MergeEventHolderSciptable> eventHolder;

    // --- Authoring ---

    void PresetData();
    void PresetAreaGraphic();
    void ValidateData();

    void HandleEnabled() override;
    void HandleStarted() override { UnlockWorlds(); }
    void HandleDisabled() override;

private:
    void UnlockWorlds();
    void ShowReadyArea();
    void CollectAreas();
    void ValidateArea(const MergeArea& area) const;
};
