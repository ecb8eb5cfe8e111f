#pragma once

#include "platform/core/Ref.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// Shared, mutable configuration or state that lives for the whole run, outside any scene.
class Asset : public Referent {
public:
    const std::string& Name() const { return name_; }

    /// Runs once, after the asset's definition has filled it in.
    virtual void HandleLoaded() {}

private:
    friend class Assets;

    std::string name_;
};

/// The run's assets. Content defines each one in a function, and whoever needs the asset calls that function:
///
///     ScriptableInt& StartingGems() {
///         return Assets::Define<ScriptableInt>("StartingGems", [](ScriptableInt& gems) { gems.value = 50; });
///     }
///
/// The definition runs on the first call of a run. Definitions may refer to each other, in circles too.
class Assets {
public:
    template <class T, class Definition>
    static T& Define(std::string_view name, Definition&& definition) {
        if (Asset* known = Find(name)) {
            return Cast<T>(*known);
        }
        auto& asset = static_cast<T&>(Keep(std::make_unique<T>(), name, /*isShared=*/true));
        definition(asset);
        static_cast<Asset&>(asset).HandleLoaded();
        return asset;
    }

    template <class T>
    static T& Define(std::string_view name) {
        return Define<T>(name, [](T&) {});
    }

    /// A new asset that no name leads to, for tests and for assets made during play. `HandleLoaded` is not called.
    template <class T, class... Args>
    static T& Create(std::string_view name = {}, Args&&... args) {
        return static_cast<T&>(Keep(std::make_unique<T>(std::forward<Args>(args)...), name, /*isShared=*/false));
    }

    /// Lets game code, which cannot call content, load an asset or a template by name:
    /// `Assets::Publish("ShoppingData", ShoppingData)`.
    template <class Function>
    static void Publish(std::string_view name, Function function) {
        PublishLoader(name, [function]() -> Referent& { return function(); });
    }

    /// A published or already defined asset or template. A missing one fails.
    template <class T>
    static T& Load(std::string_view name) {
        T* asset = TryLoad<T>(name);
        if (!asset) {
            FailForMissing(name, typeid(T));
        }
        return *asset;
    }

    template <class T>
    static T* TryLoad(std::string_view name) {
        return dynamic_cast<T*>(LoadAny(name));
    }

    /// Frees an asset that `Create` made, ahead of the end of the run.
    static void Release(const Asset& asset);
    static void ReleaseAll();

private:
    template <class T>
    static T& Cast(Asset& asset) {
        T* typed = dynamic_cast<T*>(&asset);
        if (!typed) {
            FailForMissing(asset.Name(), typeid(T));
        }
        return *typed;
    }

    static Asset* Find(std::string_view name);
    static Asset& Keep(std::unique_ptr<Asset> asset, std::string_view name, bool isShared);
    static void PublishLoader(std::string_view name, std::function<Referent&()> loader);
    static Referent* LoadAny(std::string_view name);
    [[noreturn]] static void FailForMissing(std::string_view name, const std::type_info& type);
};
