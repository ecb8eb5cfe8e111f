/*
 * Declares the accessors for the wallet, its counters, and the icons, texts and curves that show
 * them. They return references to shared assets, so a change made through one is seen by the
 * others who use it.
 */
#pragma once

#include "services/saved/GlobalValueScriptable.hpp"
#include "services/saved/SavedValues.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ScriptableResource.hpp"
#include "services/wallet/SpriteHolderScriptable.hpp"
#include "services/wallet/TextHolderScriptable.hpp"

ResourceHolderScriptable& Wallet();
HeartCalculatorScriptable& Hearts();
/// One kind of the wallet, as something to pay with.
ScriptableResource& Currency(ShopEnum kind);

// Wallet and Hearts are wired to these same counters.
SaveIntTimerScriptable& HeartCounter();
SaveIntTimerScriptable& RocketCounter();
SaveIntTimerScriptable& BombCounter();
SaveIntTimerScriptable& DiscoBallCounter();

SpriteHolderScriptable& ResourceIcons();
TextHolderScriptable& ResourceTexts();
/// How numbers count up.
GlobalValueScriptable& CountingCurves();
