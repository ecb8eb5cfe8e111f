#pragma once

namespace Kit {

/// Whatever a floating health bar can read its figures from.
class IHealthProvider {
public:
    virtual ~IHealthProvider() = default;
    virtual int MaxHealth() const = 0;
    virtual int Health() const = 0;
};

}  // namespace Kit
