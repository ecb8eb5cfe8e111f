#pragma once

#include "match3/engine/content/IGridContent.hpp"

#include <algorithm>
#include <memory>
#include <vector>

/// A method that listens to taps on any kind of content. Two are equal when they are the same method of the same
/// object: `clickable.AddClicked_Generic({*this, &Animator::OnClicked})`.
class GridClickHandler {
public:
    template <class Owner>
    GridClickHandler(Owner& owner, void (Owner::*method)(IGridContent&))
        : owner_(owner), method_(static_cast<Method>(method)) {}

    bool IsAlive() const { return static_cast<bool>(owner_); }
    void operator()(IGridContent& content) const;
    bool operator==(const GridClickHandler&) const = default;

private:
    using Method = void (Referent::*)(IGridContent&);

    Ref<Referent> owner_;
    Method method_;
};

/// Empties the adapter caches of all content types when the application loads.
class GridClickableHelperCleaner {
public:
    static void Register(Action action);
    static void Initialize();

private:
    static std::vector<Action>& InitializeActions();
};

/// Adapts handlers of any content to the tap event of a `T`, and remembers each adapter so that it can be removed
/// again.
template <class T>
class GridClickableHelper {
public:
    struct Adapter : Referent {
        explicit Adapter(GridClickHandler handler) : handler(handler) {}
        void Call(T& content) const { handler(content); }

        GridClickHandler handler;
    };

    /// Shared, because every content that the handler listens to keeps its adapter alive.
    using AdapterHandle = std::shared_ptr<Adapter>;

    /// The handler's adapter, made on first use.
    static AdapterHandle AddAction(const GridClickHandler& handler) {
        std::erase_if(ActionMap(), [](const auto& adapter) { return !adapter->handler.IsAlive(); });
        const auto known = Find(handler);
        return known != ActionMap().end() ? *known : ActionMap().emplace_back(std::make_shared<Adapter>(handler));
    }

    /// Forgets the handler and hands over its adapter; null when it had none.
    static AdapterHandle RemoveAction(const GridClickHandler& handler) {
        const auto known = Find(handler);
        if (known == ActionMap().end()) {
            return nullptr;
        }
        auto adapter = std::move(*known);
        ActionMap().erase(known);
        return adapter;
    }

    static void Initialize() { ActionMap().clear(); }

private:
    using Adapters = std::vector<AdapterHandle>;

    static Adapters& ActionMap() {
        static Adapters actionMap = [] {
            GridClickableHelperCleaner::Register(&Initialize);
            return Adapters();
        }();
        return actionMap;
    }

    static Adapters::iterator Find(const GridClickHandler& handler) {
        return std::ranges::find_if(ActionMap(), [&](const auto& adapter) { return adapter->handler == handler; });
    }
};

/// Content that can be tapped, for listeners that do not care what it is.
class IGridClickableBase : public virtual IGridContent {
public:
    virtual void AddClicked_Generic(const GridClickHandler& handler) = 0;
    virtual void RemoveClicked_Generic(const GridClickHandler& handler) = 0;
};

/// Content that can be tapped, and raises `Clicked` with itself as a `T`.
template <class T>
class IGridClickable : public IGridClickableBase {
public:
    Event<T&> Clicked;

    void AddClicked_Generic(const GridClickHandler& handler) final {
        auto adapter = Helper::AddAction(handler);
        Clicked.Add(*adapter, &Helper::Adapter::Call);
        adapters_.push_back(std::move(adapter));
    }

    void RemoveClicked_Generic(const GridClickHandler& handler) final {
        if (const auto adapter = Helper::RemoveAction(handler)) {
            Clicked.Remove(*adapter, &Helper::Adapter::Call);
            if (const auto held = std::ranges::find(adapters_, adapter); held != adapters_.end()) {
                adapters_.erase(held);
            }
        }
    }

private:
    using Helper = GridClickableHelper<T>;

    /// A subscription ends with its adapter, and the registry forgets an adapter as soon as the handler is removed
    /// from any one content. The others still call it.
    std::vector<typename Helper::AdapterHandle> adapters_;
};
