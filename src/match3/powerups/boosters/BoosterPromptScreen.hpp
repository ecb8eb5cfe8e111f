#pragma once

#include "framework/screens/UiScreen.hpp"

class BoosterBase;
class BoosterButton;
class Image;
class LocalizedText;
class ParticleSystem;
namespace DrelkAssets::Tutorial {
class TutorialOnTopManager;
}

/// A screen on which a booster asks the player something. The booster's own button stays lit above the tint.
class BoosterPromptScreen : public DrelkAssets::UiScreenSystem::UiScreenImpl {
public:
    Ref<Image> boosterIcon;
    Ref<LocalizedText> boosterName;
    Ref<LocalizedText> boosterPrompt;
    Ref<DrelkAssets::Tutorial::TutorialOnTopManager> onTopManager;
    Ref<ParticleSystem> boosterButtonParticle;

    void HandleCreated() override;

protected:
    void Open(const BoosterBase& booster);
    void Close();

private:
    BoosterButton* FindButton(const BoosterBase& booster) const;

    std::vector<Ref<BoosterButton>> boosterButtons;
    Ref<SceneObject> liftedButton_;
};
