#pragma once

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

namespace TamskAssets::Splash {

class Splasher;

/// Something that splashes move: it lists the indexes of those that run on it, so as to stop them.
class ISplashObject {
public:
    virtual ~ISplashObject() = default;

    virtual SceneObject& Transform() = 0;
    virtual Ref<TamskAssets::Splash::Splasher> Splasher() const = 0;
    virtual void SetSplasher(Ref<TamskAssets::Splash::Splasher> splasher) = 0;
    virtual std::vector<int>& SplashIndexes() = 0;
    virtual void SetSplashIndexes(std::vector<int> indexes) = 0;
    virtual void AddSplash(int index) = 0;
    virtual void RemoveSplash(int index) = 0;
    virtual void StopSplash(int index) = 0;
    virtual void StopAllSplashes() = 0;
    /// After each of its splashes has ended.
    virtual void OnSplashEnds() = 0;
};

/// The base of a component that splashes move. Its splashes stop where they are when it is disabled or destroyed;
/// what it does as each one ends is for each derived object to say.
class SplashObject : public Component, public ISplashObject {
public:
    /// Emptied each time it is enabled.
    std::vector<int> splsahIndexes;
    Ref<TamskAssets::Splash::Splasher> splasher;

    SceneObject& Transform() override { return Object(); }
    Ref<TamskAssets::Splash::Splasher> Splasher() const override { return splasher; }
    void SetSplasher(Ref<TamskAssets::Splash::Splasher> newSplasher) override { splasher = newSplasher; }
    std::vector<int>& SplashIndexes() override { return splsahIndexes; }
    void SetSplashIndexes(std::vector<int> indexes) override { splsahIndexes = std::move(indexes); }
    void AddSplash(int index) override;
    void RemoveSplash(int index) override;
    void StopSplash(int index) override;
    void StopAllSplashes() override;

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;

private:
    void StopListedSplashes();
};

}  // namespace TamskAssets::Splash
