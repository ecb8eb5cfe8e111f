/*
 * Builds the bar of coin and gem counters and leaves it switched off, for the screens that are
 * given it to turn on.
 */
#include "content/match3/screens/WalletBar.hpp"

#include "content/home/HomeParts.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/ui/Canvas.hpp"
#include "services/wallet/ShopEnum.hpp"

using namespace Widgets;

SceneObject& AddWalletBar(SceneObject& canvas) {
    SceneObject& bar = AddGroup(canvas, "Wallet", Top(0, -70, 800, 100));
    AttachCanvas(bar, CanvasOrder::kOverMenu + 1).receivesPointer = false;
    AddResourceCounter(bar, "Coins", ShopEnum::Coin, Middle(-250, 0, 260, 84));
    AddResourceCounter(bar, "Gems", ShopEnum::Gem, Middle(270, 0, 260, 84));
    // Unscaled time lets the bar slide in even while the game's time is stopped.
    Animate(bar, Clip().MoveByY(Keys::Ramp(160, 0, 0.3f, Ease::OutBack))).unscaledTime = true;
    bar.SetActive(false);
    return bar;
}
