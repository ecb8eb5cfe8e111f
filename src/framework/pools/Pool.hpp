#pragma once

#include "platform/scene/Component.hpp"

class PooledComponent;

/// Keeps the free instances of one template. It is made on the first request and goes with its scene.
class Pool : public Component {
public:
    static Pool& GetPool(PooledComponent& pooledTemplate);
    /// A pool made by this call starts with `count` instances; one that exists is not grown.
    static Pool& GetPool(PooledComponent& pooledTemplate, int count);
    /// Makes sure that the pool exists. It starts with the template's own size, whatever `count` says.
    static void MakePool(PooledComponent& pooledTemplate, int count);
    /// Forgets every pool, leaving their objects in the scene.
    static void InitPool();
    /// Drops the pools of the templates that are marked `OneTimeUse`.
    static void CleanPool();

    /// The instance that has been free the longest. It is not activated.
    template <class T>
    T& Get() {
        return As<T>(TakeNext());
    }

    void GrowPool(int count);
    void AddObjectToAvailable(PooledComponent& instance);
    void Clean();

    void HandleFrame() override;

    template <class T>
    static T& As(PooledComponent& instance) {
        return dynamic_cast<T&>(instance);
    }

private:
    PooledComponent& TakeNext();
    PooledComponent* TryDequeue();

    Ref<PooledComponent> template_;
    /// The queue of free instances, oldest first.
    std::vector<Ref<PooledComponent>> objects;
    /// Those that came back since the last frame and are still under their old parents.
    std::vector<Ref<PooledComponent>> disabledObjects;
};
