#pragma once

#include "framework/values/ScriptableValueList.hpp"
#include "match3/engine/magic-book/MagicBookPowerupHolder.hpp"

/// The open book at each of its stages.
Zyr::ScriptableValue::ScriptableSpriteList& MagicBookPictures();
/// The powerups as they are drawn on its pages.
std::vector<MagicBookPowerupHolder::PowerupSprite> MagicBookPowerupPictures();
