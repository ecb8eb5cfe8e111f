#pragma once

#include "kit/resources/GameResourceBase.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

#include <typeinfo>
#include <vector>

namespace Kit {

class LevelNumber;

/// Holds a scene's saved resources: when created it collects them, sorts them by their load order and wakes them,
/// so that each loads its saved value and the typed ones find their assets; when destroyed it drops their listeners.
class GameResourceManager : public Component {
public:
    static inline Ref<GameResourceManager> Instance;
    Ref<LevelNumber> levelNumber;
    std::vector<Ref<GameResourceBase>> dataSources;

    /// The first resource of the live manager whose class is exactly `type`: a subclass does not count. Without a
    /// manager, or with no such resource, nothing.
    static GameResourceBase* FindEventByType(const std::type_info& type);

protected:
    /// The resource fields, in the order they are declared; empty ones are skipped. A game that saves more resources
    /// declares them in a manager of its own, which lists them after these.
    virtual std::vector<Ref<GameResourceBase>> ResourceFields() const;

private:
    void HandleCreated() override;
    void HandleDestroyed() override;
};

}  // namespace Kit
