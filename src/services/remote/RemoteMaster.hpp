#pragma once

#include "platform/scene/Component.hpp"

class RemoteHolderBase;

/// Brings the remote records up to date while its scene is open: first from their caches, then from the remote configs
/// whenever those arrive or change.
class RemoteMaster : public Component {
public:
    std::vector<Ref<RemoteHolderBase>> remotes;

    void RefreshAll();

    void HandleEnabled() override;
    void HandleStarted() override;
    void HandleDisabled() override;

private:
    void OnRemoteConfigsUpdated();
};
