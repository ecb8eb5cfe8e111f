#pragma once

#include "platform/core/Ref.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/Component.hpp"

#include <string>

namespace TamskAssets::Inventory {

class Inventory;

/// Saves the inventory on its object under a key, as a JSON object of its items' amounts in their order, and adds
/// what was saved to it when created. It saves again on every change if asked to, and always when the game pauses,
/// quits or lets it go.
class InventoryStoringManager : public Component {
public:
    std::string inventoryPrefsKey;
    bool saveOnInventoryChanges = false;
    /// Found when created.
    Ref<Inventory> m_inventory;

    virtual void LoadValue();
    virtual void SaveValue();

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;
    void HandleApplicationPause(bool isPaused) override;
    void HandleApplicationQuit() override { SaveValue(); }
};

/// Lets assets, such as a reward, reach the inventory of the scene.
class ScriptableInventory final : public Asset {
public:
    /// Set by the scene's connector.
    Ref<Inventory> ConnectedInventory;
};

/// Connects an asset to the inventory on its object, when created.
class ScriptableInventoryConnector final : public Component {
public:
    Ref<ScriptableInventory> scriptableInventory;

private:
    void HandleCreated() override;
};

}  // namespace TamskAssets::Inventory
