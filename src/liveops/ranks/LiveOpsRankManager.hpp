#pragma once

#include "platform/scene/Component.hpp"

class LiveOpsRankItem;
class LiveOpsScriptable_HyperRush;
struct LiveOpsParticipantData;

/// The race's list of rows. Whenever it is shown the rivals move on, the scores count up and the rows change places.
class LiveOpsRankManager : public Component {
public:
    Ref<LiveOpsScriptable_HyperRush> liveOpsSo;
    Ref<LiveOpsRankItem> rankItemPref;
    Ref<SceneObject> rankItemParent;
    float rankAnimationDuration = 1;

protected:
    /// Lists everyone as they were last shown.
    void SortByScore_Start();
    void RankSortAnimation();
    void ShowTopReward();

private:
    void CreateRankItems();
    void RankItemSort();
    LiveOpsRankItem* RowOf(const LiveOpsParticipantData& participant) const;
    void RankSortAnimation_Data();
    Routine KeepSorting();

    std::vector<Ref<LiveOpsRankItem>> _rankItems;
    bool _isCreated = false;
    RoutineHandle sorting_;
};
