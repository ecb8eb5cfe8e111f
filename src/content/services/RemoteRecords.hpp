#pragma once

#include "services/remote/RemoteHolder_ShopBundleOffer.hpp"
#include "services/remote/RemoteHolders.hpp"

class Scene;

// The records that remote-config.json can replace. Each one's key there is its function's name without "Remote".

RemoteHolder_ABTest& RemoteABTest();
RemoteHolder_Gift& RemoteGift();
RemoteHolder_Levels& RemoteLevels();
RemoteHolder_Match3Factor& RemoteMatch3Factor();
RemoteHolder_Monetize& RemoteMonetize();
RemoteHolder_PlayerDifficultyStageX& RemoteDifficultyStage1();
RemoteHolder_PlayerDifficultyStageX& RemoteDifficultyStage2();
RemoteHolder_PlayerDifficultyStageX& RemoteDifficultyStage3();
RemoteHolder_Shop& RemoteShop();
RemoteHolder_ShopBundleOffer& RemoteShopBundleOffer();
RemoteHolder_SmallData& RemoteSmallData();
RemoteHolder_Update& RemoteUpdate();

/// Keeps them all up to date while the scene is open. Add it before whatever reads a record on its first frame.
void AddRemoteMaster(Scene& scene);
