#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "platform/scene/Component.hpp"

namespace DrelkAssets::IdSystem {

/// Gives its object a text id.
class IdProvider : public Component {
public:
    virtual std::string Id() const = 0;

    operator std::string() const { return Id(); }
};

/// An id that is written in place or shared through an asset.
class IdProvider_String : public IdProvider {
public:
    Zyr::ScriptableValue::MaybeScriptableValue<Zyr::ScriptableValue::ScriptableString, std::string> id;

    std::string Id() const override { return id.Value(); }
};

}  // namespace DrelkAssets::IdSystem
