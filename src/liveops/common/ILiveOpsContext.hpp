#pragma once

/// How an event's button and menus call back into its master.
class ILiveOpsContext {
public:
    virtual ~ILiveOpsContext() = default;

    virtual void OnHudClicked() = 0;
    virtual void OnEntryStartClicked() = 0;
};
