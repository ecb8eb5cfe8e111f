#pragma once

#include "framework/screens/UiScreen.hpp"
#include "framework/utilities/LazyReferences.hpp"
#include "match3/level/loss/LoseConfirmationChain.hpp"
#include "shop/ads/AdServices.hpp"

#include <string>
#include <vector>

class Animator;
class Button;
class IResource;
class IResourcePriceDisplayer;
class LevelLimitDisplayer;
class LocalizationParameters;
class Match3Runner;
class MergeAdScriptable;
class PooledParticleSystem;
class Text;

namespace DrelkAssets::FlyingCanvasObject {
class FlyingCanvasObject;
}

/// Offers more moves, for a price or for an ad, to a player who has run out. Closing it leads through the warnings,
/// one at a press, and then makes the loss final.
class AddMovesScreen final : public DrelkAssets::UiScreenSystem::UiScreenImpl {
public:
    struct Data {
        int moveCountToAdd = 5;
        bool addLineClearer = false;
        bool addAreaClearer = false;
        bool addColorClearer = false;
        int price = 900;
    };

    /// At least one. Each offer taken in a level leads to the next, and the last one repeats.
    std::vector<Data> datas;
    Ref<LocalizationParameters> header;
    /// The offer, which the warnings replace.
    Ref<SceneObject> addMovesAndPowerupGroup;
    Ref<Text> countText;
    std::string countString = "+{0}";
    Ref<LocalizationParameters> prompt;
    Ref<SceneObject> plus;
    Ref<SceneObject> lineClearerGroup;
    Ref<SceneObject> areaClearerGroup;
    Ref<SceneObject> colorClearerGroup;
    Ref<Button> closeButton;
    Ref<Button> continueButton;
    Ref<Button> adButton;
    Ref<MergeAdScriptable> mergeAdSo;
    Ref<IResourcePriceDisplayer> serializablePriceDisplayer;
    Ref<IResource> serializableResource;
    Event<> onNotEnoughResource;
    /// The badge with `countText` on it, of which a copy flies to the counter. It is an instance of a template.
    Ref<SceneObject> addMovesGroup;
    Ref<DrelkAssets::FlyingCanvasObject::FlyingCanvasObject> flyingAddMovesTemplate;
    /// Optional: plays the taking of the offer. Without it the screen hides as the badge leaves.
    Ref<Animator> animator;
    std::string addMovesTriggerParameter;
    /// Optional.
    Ref<PooledParticleSystem> flyingAddMovesFinishedParticleTemplate;
    Ref<LoseConfirmationPromptDataProvider> promptDataProvider;
    Ref<SceneObject> promptParent;

    IResourcePriceDisplayer& PriceDisplayer() const { return *serializablePriceDisplayer; }
    IResource& Resource() const { return *serializableResource; }
    const Data& CurrentData() const { return _currentData; }

    void HandleCreated() override;
    void HandleStarted() override;

private:
    void SetCurrentData(const Data& data);
    void OnShow();
    void CloseButtonClickedEventHandler();
    void ContinueButtonClickedEventHandler();
    void OnAdClicked();
    void OnAdRewardedEarned();
    Routine AddMovesAndPowerups();
    SceneObject& CopyBadge(SceneObject& parent) const;

    AdServiceRewarded _adServiceRewarded;
    LoseConfirmationChain prompts_;
    Ref<Match3Runner> runner;
    DrelkAssets::Utilities::AutoFindObject<LevelLimitDisplayer> levelLimitDisplayer;
    Data _currentData;
    int usedCount = 0;
    /// The buttons are still there while the screen fades, but only the first answer counts.
    bool isAnswered_ = false;
};
