#pragma once

#include "platform/scene/Assets.hpp"

#include <string>

namespace Kit {

/// One saved value of the game, such as the level number or a currency, as an asset: it loads from the save when
/// the scene's resource manager wakes it, saves on every change and tells its listeners.
class GameResourceBase : public Asset {
public:
    /// Where the scene's resource manager loads it: smaller first.
    int initOrder = 0;

    virtual int InitOrder() const { return initOrder; }
    /// Its key in the save.
    virtual std::string PrefsKey() const = 0;
    /// Drops every listener.
    virtual void ClearEvents() = 0;
    /// Loads the saved value, telling nobody.
    virtual void OnAwake() = 0;
    virtual std::string ValueString() const = 0;
};

}  // namespace Kit
