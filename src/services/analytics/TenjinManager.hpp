#pragma once

#include "platform/scene/Component.hpp"

class Tenjin;

/// Connects Tenjin on its first frame, and again whenever the game returns from the background.
class TenjinManager : public Component {
public:
    std::string apiKey;

    /// None until it has connected.
    static Tenjin* TenjinInstance() { return *tenjinInstance_; }
    static const std::string& InstallationId() { return *installationId_; }

    void Connect();

    void HandleCreated() override;
    void HandleStarted() override { Connect(); }
    void HandleApplicationPause(bool isPaused) override;

private:
    static inline Ref<TenjinManager> instance;
    static inline RunState<Tenjin*> tenjinInstance_;
    static inline RunState<std::string> installationId_;
};
