#pragma once

#include "home/menus/InfoMenuEnum.hpp"
#include "platform/scene/Component.hpp"

class Button;
class MergeEventHolderSciptable;

/// A panel that explains one thing. It lies over whatever is open, and does not go through the queue.
class InfoMenu_Base : public Component {
public:
    InfoMenuEnum _type = InfoMenuEnum::None;
    Ref<Button> closeButton;

    /// Called on the template. `onClosed` may be empty.
    virtual InfoMenu_Base& Create(SceneObject* parent, Action onClosed) const;
    /// For a kind that shows itself unasked; none does.
    virtual void AutoOpen() {}
    bool IsSameType(InfoMenuEnum type) const { return _type == type; }

protected:
    Action closeAction;
};

class InfoMenu_SimpleInfo : public InfoMenu_Base {
public:
    void CloseMenu();

    void HandleCreated() override;
};

class InfoMenu_MagicBook : public InfoMenu_SimpleInfo {};

/// Shows the information panel that the hub asks for.
class InfoMenuMaster : public Component {
public:
    Ref<MergeEventHolderSciptable> eventHolder;
    std::vector<Ref<InfoMenu_Base>> InfoMenuList;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void Open(InfoMenuEnum type);
};
