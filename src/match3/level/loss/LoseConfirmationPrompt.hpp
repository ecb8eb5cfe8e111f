#pragma once

#include "framework/pools/PooledComponent.hpp"
#include "framework/values/ScriptableValueList.hpp"
#include "match3/engine/magic-book/MagicBookPowerupHolder.hpp"
#include "platform/text/LocalizedString.hpp"

#include <vector>

class HeartCalculatorScriptable;
class Image;
class LocalizedText;
class MagicBookData;

/// A panel that tells the player of one thing that giving up will cost. Deactivate it to take it down.
class LoseConfirmationPrompt : public PooledComponent {
public:
    /// Called on the template. The panel fills its parent.
    LoseConfirmationPrompt& Create(SceneObject& parent);

    UiRect& RectTransform() const { return Object().Rect(); }

protected:
    /// Fills the panel in, each time that it is shown.
    virtual void OnCreated() = 0;
};

/// A panel whose content is fixed.
class LoseConfirmationPrompt_Generic final : public LoseConfirmationPrompt {
    void OnCreated() override {}
};

/// The heart that the level took, unless hearts are unlimited for now.
class LoseConfirmationPrompt_Heart final : public LoseConfirmationPrompt {
public:
    Ref<HeartCalculatorScriptable> heart;
    Ref<SceneObject> defaultGroup;
    Ref<SceneObject> infiniteHeartGroup;
    Ref<LocalizedText> promptText;
    LocalizedString defaultPrompt;
    LocalizedString infiniteHeartPrompt;

private:
    void OnCreated() override;
};

/// The magic book at its present stage, with the powerups that it gives.
class LoseConfirmationPrompt_MagicBook final : public LoseConfirmationPrompt {
public:
    Ref<MagicBookData> data;
    Ref<Image> background;
    /// One for each stage.
    Ref<Zyr::ScriptableValue::ScriptableSpriteList> backgroundSprites;
    std::vector<Ref<Image>> powerups;
    std::vector<MagicBookPowerupHolder::PowerupSprite> powerupSprites;

private:
    void OnCreated() override;
    Ref<Sprite> SpriteOf(ItemTypeEnum powerup) const;
};
