#pragma once

#include "platform/scene/Component.hpp"

class MagicBookData;
class ScriptableEvent;

/// Tells the magic book that a level has begun, and how it ended.
class MagicBookUpdater final : public Component {
public:
    Ref<MagicBookData> data;
    Ref<ScriptableEvent> winEvent;
    Ref<ScriptableEvent> loseEvent;

    void HandleCreated() override;
    void HandleStarted() override;
};
