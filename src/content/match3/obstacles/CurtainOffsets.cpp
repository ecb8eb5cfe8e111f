#include "content/match3/obstacles/CurtainOffsets.hpp"

#include "content/match3/LevelAssets.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/presentation/obstacles/CurtainOffsetModifier.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

using Offsets = std::vector<CurtainOffsetModifier::CurtainOffsetData>;

/// By the name of the level's file.
const std::map<std::string, Offsets> kOffsetsByLevel = {
    // The puppet theatre's curtains meet in the middle, over the hole in its stage.
    {"037",
     {{.colorMask = Match3::ColorUtility::YELLOW, .offsetBottomRight = {1, 0}},
      {.colorMask = Match3::ColorUtility::GREEN, .offsetTopLeft = {-1, 0}}}},
};

}  // namespace

void AddCurtainOffsets(Scene& scene) {
    auto& modifier = scene.Add("Curtain offsets").Add<CurtainOffsetModifier>();
    for (const auto& levels : {Levels().preLoopLevels, Levels().loopLevels}) {
        for (const Ref<ScriptableLevelData>& level : levels) {
            if (const auto found = kOffsetsByLevel.find(level->Name()); found != kOffsetsByLevel.end()) {
                modifier.levelCurtainOffsetDatas.push_back({level, found->second});
            }
        }
    }
}
