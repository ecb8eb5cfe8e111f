#pragma once

#include "platform/scene/Component.hpp"

class Image;
class PlayerDataHolderScriptable;
class RemoteHolder_SmallData;
class Sprite;
class Text;

/// The start-up scene's title in the player's language, its version line, and a downloaded background if one is due.
class StartupScene_Graphic : public Component {
public:
    Ref<Text> versionText;
    Ref<Image> gameNameImage;
    Ref<Sprite> gameNameSprite_Default;
    Ref<Sprite> gameNameSprite_Fa;
    Ref<PlayerDataHolderScriptable> playerDataHolder;
    Ref<Image> backgroundImage;
    Ref<RemoteHolder_SmallData> remoteHolderSmallData;

    void RefreshGraphic();
    void ChangeBackground();
    /// Takes the sprite over, and releases it when it is no longer shown. None changes nothing.
    void SetBackgroundSprite(Ref<Sprite> newSprite);

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;

private:
    Ref<Sprite> runtimeBackgroundSprite;
};
