/*
 * Keeps a table that leads from each template to its pool, and in each pool a queue of free
 * instances. `GetPool` finds the pool or builds and fills it. An instance comes back through its
 * `DestroyedEvent`, which puts it in both lists: it can be taken again at once, and `HandleFrame`
 * later moves it under the pool's object if it is still inactive.
 */
#include "framework/pools/Pool.hpp"

#include "framework/pools/PooledComponent.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Templates.hpp"

namespace {

// Either reference may go empty while the entry remains, so both are tested before use.
struct Registration {
    Ref<PooledComponent> pooledTemplate;
    Ref<Pool> pool;
};

RunState<std::vector<Registration>> pools;

}  // namespace

Pool& Pool::GetPool(PooledComponent& pooledTemplate) {
    return GetPool(pooledTemplate, pooledTemplate.InitialPoolSize());
}

Pool& Pool::GetPool(PooledComponent& pooledTemplate, int count) {
    const Ref<PooledComponent> key = pooledTemplate;
    const auto known = std::ranges::find(*pools, key, &Registration::pooledTemplate);
    if (known != pools->end() && known->pool) {
        return *known->pool;
    }
    // Lookup stops at the first entry for a key. If the entry of a destroyed pool stayed, it would
    // hide the new one, and every later call would make another pool.
    std::erase_if(*pools, [](const Registration& registration) { return !registration.pool; });

    Pool& pool = SceneObject::Create("Pool-" + pooledTemplate.Object().Name()).Add<Pool>();
    // Must be set before `GrowPool`, which copies it.
    pool.template_ = key;
    pool.GrowPool(count);
    pools->push_back({key, pool});
    return pool;
}

void Pool::MakePool(PooledComponent& pooledTemplate, int /*count*/) {
    GetPool(pooledTemplate);
}

void Pool::InitPool() {
    pools->clear();
}

void Pool::CleanPool() {
    std::erase_if(*pools, [](const Registration& registration) {
        const auto& [pooledTemplate, pool] = registration;
        // An entry whose template is gone stays here, and `GetPool` drops it once its pool is gone
        // too.
        if (!pooledTemplate || !pooledTemplate->OneTimeUse) {
            return false;
        }
        Log::Info("Cleaning : {}", pooledTemplate->Object().Name());
        if (pool) {
            pool->Clean();
        }
        return true;
    });
}

void Pool::GrowPool(int count) {
    for (int i = 0; i < count; ++i) {
        PooledComponent& copy = Instantiate(*template_);
        copy.Object().SetName(fmt::format("{} {}", copy.Object().Name(), i));
        // Set before the two calls below, because they bring the new copy into the queue:
        // `ParticlePool` returns itself in `ObjectInitiated`, and a plain component does so when
        // it is deactivated.
        copy.DestroyedEvent = [pool = Ref<Pool>(*this), &copy] {
            if (pool) {
                pool->AddObjectToAvailable(copy);
            }
        };
        copy.ObjectInitiated();
        copy.Object().SetActive(false);
    }
}

void Pool::AddObjectToAvailable(PooledComponent& instance) {
    disabledObjects.emplace_back(instance);
    objects.emplace_back(instance);
}

// An empty queue grows by the template's pool size. With a size of 5, the sixth instance taken at
// once adds five more and leaves four free. With a size of 0 nothing is added, and the call ends
// in `Fail`.
PooledComponent& Pool::TakeNext() {
    PooledComponent* instance = TryDequeue();
    if (!instance) {
        GrowPool(template_->InitialPoolSize());
        instance = TryDequeue();
    }
    if (!instance) {
        Fail("{} is empty and does not grow", Object().Name());
    }
    // One that came back in this frame with a deactivated parent could not show there, and would haunt that parent.
    const SceneObject* parent = instance->Object().Parent();
    if (parent && !parent->IsActiveInHierarchy()) {
        instance->Object().SetParent(Object(), Keep::LocalPose);
    }
    return *instance;
}

PooledComponent* Pool::TryDequeue() {
    while (!objects.empty()) {
        PooledComponent* instance = objects.front().Get();
        objects.erase(objects.begin());
        // An instance may have been destroyed along with its last parent.
        if (instance) {
            return instance;
        }
    }
    return nullptr;
}

void Pool::Clean() {
    // The list is taken out first, so an instance that comes back during the loop cannot disturb
    // it. These instances may still be under other parents, where destroying the pool's object
    // would not reach them.
    for (const Ref<PooledComponent>& instance : std::exchange(disabledObjects, {})) {
        if (instance) {
            instance->Object().Destroy();
        }
    }
    Object().Destroy();
}

void Pool::HandleFrame() {
    for (std::size_t i = 0; i < disabledObjects.size(); ++i) {
        PooledComponent* instance = disabledObjects[i].Get();
        // An instance that was taken again and activated keeps its new parent. So does a
        // `ParticlePool`, which waits while active.
        if (instance && !instance->Object().IsActiveSelf()) {
            instance->Object().SetParent(Object(), Keep::LocalPose);
        }
    }
    disabledObjects.clear();
}
