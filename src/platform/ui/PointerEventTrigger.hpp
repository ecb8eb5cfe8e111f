#pragma once

#include "platform/scene/Component.hpp"
#include "platform/ui/PointerEvent.hpp"

#include <list>

enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

/// Turns the pointer events of its object into action lists. It takes them all, so none bubbles past it.
///
///     backdrop.Add<PointerEventTrigger>().On(PointerEventType::Click).Add(menu, &Menu::Close);
class PointerEventTrigger : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler,
                            public IPointerHoverHandler,
                            public IDragHandler {
public:
    using Actions = Event<const PointerEvent&>;

    struct Entry {
        PointerEventType type;
        Actions actions;
    };

    std::list<Entry> entries;

    /// The actions of the first entry of a type, which is appended when there is none.
    Actions& On(PointerEventType type);
    Actions* Find(PointerEventType type);

    void OnPointerEnter(const PointerEvent& event) override { Run(PointerEventType::Enter, event); }
    void OnPointerExit(const PointerEvent& event) override { Run(PointerEventType::Exit, event); }
    void OnPointerDown(const PointerEvent& event) override { Run(PointerEventType::Down, event); }
    void OnPointerUp(const PointerEvent& event) override { Run(PointerEventType::Up, event); }
    void OnPointerClick(const PointerEvent& event) override { Run(PointerEventType::Click, event); }
    void OnBeginDrag(const PointerEvent& event) override { Run(PointerEventType::BeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Run(PointerEventType::Drag, event); }
    void OnEndDrag(const PointerEvent& event) override { Run(PointerEventType::EndDrag, event); }
    bool TakesWheelPinch() const override { return false; }

private:
    void Run(PointerEventType type, const PointerEvent& event) const;
};
