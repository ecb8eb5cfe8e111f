#pragma once

#include "kit/resources/SimpleGameResource.hpp"
#include "services/wallet/ScriptableResource.hpp"

namespace Kit {

/// A whole-number resource reached by type that can also pay for things, as the wallet's resources do.
template <class Concrete>
class SimpleIntGameResource : public SimpleGameResource<Concrete, int>, public IResource {
public:
    using Base = SimpleGameResource<Concrete, int>;

    Event<int>& CountChanged() override { return this->listener; }
    int Count() const override { return Base::Value(); }
    bool TrySpend(int count) override {
        if (Base::Value() < count) {
            return false;
        }
        Base::SetValue(Base::Value() - count);
        return true;
    }
};

}  // namespace Kit
