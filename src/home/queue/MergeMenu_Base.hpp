#pragma once

#include "home/queue/MenuEnum.hpp"
#include "platform/scene/Component.hpp"

/// The base of every home menu. A menu never shows itself: it asks the queue for its turn, and closes by leaving it.
/// In a scene without a queue it opens at once. Keep the component on an active object outside `content`.
class MergeMenu_Base : public Component {
public:
    MenuEnum menuEnum = MenuEnum::None;
    /// What shows while the menu is open; optional.
    Ref<SceneObject> content;

    MenuEnum GetMenuEnum() const { return menuEnum; }
    void ChangeMenuEnum(MenuEnum newMenuEnum) { menuEnum = newMenuEnum; }
    bool IsOpen() const { return isOpen; }

    /// For the queue to call.
    void OpenNow();

    void HandleCreated() override;

protected:
    /// Once, when the component is created: the place to wire buttons.
    virtual void AwakeExtra() {}
    /// Each time the menu opens, with its content showing.
    virtual void OpenNowExtra() {}

    static bool IsMenuManagerExist();
    /// Waits for its turn by priority.
    void AddWaitingToOpen();
    /// Goes ahead of every menu that waits.
    void AddWaitingToOpenNext();
    /// Closes the menu.
    void RemoveWaiting();

    void ShowContent(bool isShown);

private:
    bool isOpen = false;
};
