#pragma once

#include "kit/resources/GameResource.hpp"

#include <typeinfo>

namespace Kit {

/// The resource of the live `GameResourceManager` whose class is exactly `type`, or null.
GameResourceBase* FindGameResource(const std::type_info& type);

/// A resource that code reaches by its type alone: `Coins::Value()`. The asset is the one that the last
/// `GameResourceManager` to hold it found when it woke its resources. Until a manager has, reading gives the value
/// type's default and writing does nothing; as the asset outlives the scene, it is still read and saved once that
/// manager is gone.
template <class Concrete, class TValue>
class SimpleGameResource : public GameResource<TValue> {
public:
    static inline Ref<Concrete> ResourceObject;

    static TValue Value() { return ResourceObject ? ResourceObject->value() : TValue{}; }
    static void SetValue(TValue newValue) {
        if (ResourceObject) {
            ResourceObject->setValue(std::move(newValue));
        }
    }
    template <class Owner, class Handler>
    static void Register(Owner& owner, Handler handler) {
        if (ResourceObject) {
            ResourceObject->RegisterListener(owner, handler);
        }
    }
    template <class Owner, class Method>
    static void UnRegister(const Owner& owner, Method method) {
        if (ResourceObject) {
            ResourceObject->UnRegisterListener(owner, method);
        }
    }

    void OnAwake() override {
        ResourceObject = dynamic_cast<Concrete*>(FindGameResource(typeid(Concrete)));
        GameResource<TValue>::OnAwake();
    }
};

}  // namespace Kit
