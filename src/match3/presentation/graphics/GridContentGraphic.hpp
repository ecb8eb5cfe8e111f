#pragma once

#include "framework/pools/PooledComponent.hpp"
#include "match3/engine/content/IGridContent.hpp"

/// Tells the behaviours on a graphic's object which content they serve.
class IGridContentGraphic {
public:
    virtual ~IGridContentGraphic() = default;

    Event<IGridContent&> Applied;
    /// The graphic is back in its pool by the time this is raised.
    Event<IGridContent&> Unapplied;
};

/// The look of one piece of board content. Content never draws itself: a graphic is parented under it, and listens to
/// its events for as long as it is applied.
template <class T>
class GridContentGraphic : public PooledComponent, public IGridContentGraphic {
public:
    /// For a graphic that is built into its content's own template: it binds itself when it starts.
    bool autoApplyToParent = false;

    // A graphic stays on its content while that waits in its own pool.
    GridContentGraphic() { disableOnParentDisable = false; }

    /// Called on the template: an active instance at full size.
    template <class TGraphic = GridContentGraphic>
    TGraphic& Create() {
        TGraphic& graphic = Get<TGraphic>();
        graphic.Object().SetLocalScale(1);
        return graphic;
    }

    void Apply(T& content) {
        Object().SetParent(content.GetSceneObject(), Keep::LocalPose);
        Object().SetLocalPosition({});
        Object().SetLocalRotation({});
        Object().SetLocalScale(1);
        Apply_Internal(content);
        Applied.Raise(content);
    }

    void Unapply(T& content) {
        Object().SetParent(nullptr, Keep::LocalPose);
        Object().SetActive(false);
        Unapply_Internal(content);
        Unapplied.Raise(content);
    }

    void HandleStarted() override {
        if (T* content = autoApplyToParent ? Object().template FindInParents<T>() : nullptr) {
            Apply(*content);
        }
    }

protected:
    /// Subscribes to the content and shows its present state.
    virtual void Apply_Internal(T& content) = 0;
    virtual void Unapply_Internal(T& content) = 0;
};

/// The graphic of content that has no state of its own to show. Its template and the followers on it do the drawing.
template <class T>
class PlainContentGraphic : public GridContentGraphic<T> {
    void Apply_Internal(T&) final {}
    void Unapply_Internal(T&) final {}
};

/// A behaviour that sits beside a graphic and serves whatever the graphic is applied to, provided that is a `TContent`.
template <class TContent>
class GridContentGraphicFollower : public Component {
public:
    void HandleCreated() override {
        auto& graphic = Object().template Get<IGridContentGraphic>();
        graphic.Applied.Add(*this, &GridContentGraphicFollower::OnApplied);
        graphic.Unapplied.Add(*this, &GridContentGraphicFollower::OnUnapplied);
    }

protected:
    virtual void Follow(TContent& content) = 0;
    virtual void Unfollow(TContent& content) = 0;

private:
    void OnApplied(IGridContent& content) {
        if (auto* served = dynamic_cast<TContent*>(&content)) {
            Follow(*served);
        }
    }

    void OnUnapplied(IGridContent& content) {
        if (auto* served = dynamic_cast<TContent*>(&content)) {
            Unfollow(*served);
        }
    }
};
