#pragma once

#include "match3/engine/effects/FxProvider.hpp"
#include "platform/scene/Component.hpp"

/// Makes the board's effects table reachable from anywhere. A scene has one; a second removes itself.
class FxManager final : public Component {
public:
    Ref<ScriptableFxProvider> scriptableFxProvider;

    static FxProvider& Provider() { return *instance->scriptableFxProvider->Value(); }

    void HandleCreated() override {
        if (instance) {
            DestroyImmediately();
        } else {
            instance = this;
        }
    }

private:
    static inline Ref<FxManager> instance;
};
