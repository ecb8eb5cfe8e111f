#pragma once

#include "framework/values/ScriptableValueList.hpp"
#include "platform/scene/Component.hpp"

class MagicBookData;
class SpriteRenderer;

/// Shows the magic book as it looks at its present stage.
class MagicBookGraphics final : public Component {
public:
    Ref<MagicBookData> data;
    Ref<SpriteRenderer> backgroundSpriteRenderer;
    Ref<Zyr::ScriptableValue::ScriptableSpriteList> backgroundSprites;

    void HandleStarted() override;
};
