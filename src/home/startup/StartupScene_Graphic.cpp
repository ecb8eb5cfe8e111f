/*
 * Fills in the start-up scene's pictures and version text, and swaps the background whenever the
 * remote data changes. RefreshGraphic does the first fill, and later changes arrive through the
 * event that is listened to while the component is enabled. Both paths end in SetBackgroundSprite,
 * which owns the downloaded sprite and must release each one it replaces.
 */
#include "home/startup/StartupScene_Graphic.hpp"

#include "home/startup/DownloadAsset_GetGraphic.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Fitters.hpp"
#include "platform/ui/Image.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/remote/RemoteHolders.hpp"

void StartupScene_Graphic::HandleEnabled() {
    remoteHolderSmallData->OnChangedEvent.Add(*this, &StartupScene_Graphic::ChangeBackground);
}

void StartupScene_Graphic::HandleDisabled() {
    remoteHolderSmallData->OnChangedEvent.RemoveAll(*this);
}

void StartupScene_Graphic::HandleDestroyed() {
    // The last background has no successor to push it out, so it is released here. The reference
    // is empty if none was ever set.
    DownloadAsset_GetGraphic::ReleaseSprite(runtimeBackgroundSprite);
}

void StartupScene_Graphic::RefreshGraphic() {
    const bool isPersian = Localization::CurrentLanguage() == Localization::kPersian;
    gameNameImage->sprite = isPersian ? gameNameSprite_Fa : gameNameSprite_Default;
    versionText->text = playerDataHolder->GetShowVersionString();
    ChangeBackground();
}

void StartupScene_Graphic::ChangeBackground() {
    SetBackgroundSprite(remoteHolderSmallData->GetActiveBackgroundSprite());
}

void StartupScene_Graphic::SetBackgroundSprite(Ref<Sprite> newSprite) {
    // The same sprite again must stop here, or the exchange below would release the picture still
    // on screen.
    if (!newSprite || newSprite == runtimeBackgroundSprite) {
        return;
    }
    // This object may already be gone when a sprite arrives. Ownership has passed to this method
    // by then, so the sprite is released rather than dropped.
    if (!GetIdentity().IsAlive()) {
        DownloadAsset_GetGraphic::ReleaseSprite(newSprite);
        return;
    }
    backgroundImage->sprite = newSprite;
    if (auto* fitter = backgroundImage->Object().Find<AspectRatioFitter>()) {
        fitter->aspectRatio = newSprite->PixelSize().x / newSprite->PixelSize().y;
    }
    // The image already shows the new sprite, so the old one can go. For the first background the
    // old reference is empty.
    DownloadAsset_GetGraphic::ReleaseSprite(std::exchange(runtimeBackgroundSprite, newSprite));
}
