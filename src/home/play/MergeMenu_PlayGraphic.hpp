#pragma once

#include "platform/scene/Component.hpp"

class LevelList;
class LocalizationParameters;
class MergeMenu_Play;
class PlayMenuLevelTargetDisplayer;

/// The play menu's title and the level's goals, the last goal first.
class MergeMenu_PlayGraphic : public Component {
public:
    Ref<MergeMenu_Play> play;
    Ref<LocalizationParameters> title;
    Ref<LevelList> levelList;
    Ref<PlayMenuLevelTargetDisplayer> levelTargetDisplayerTemplate;
    Ref<SceneObject> levelTargetDisplayerParent;

    void HandleCreated() override;

private:
    void Refresh();

    std::vector<Ref<PlayMenuLevelTargetDisplayer>> levelTargetDisplayers;
};
