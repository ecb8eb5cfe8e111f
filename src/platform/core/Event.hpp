#pragma once

#include "platform/core/Ref.hpp"
#include "platform/core/RunState.hpp"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

/// The part of an event that does not depend on its arguments: an ordered list of (owner, handler) subscriptions.
/// The list is copied on write, so a raise walks a snapshot without allocating.
class EventBase {
public:
    /// Whether anybody alive is listening.
    bool HasHandlers() const;

    /// Ends the latest subscription of this method for this owner, if there is one.
    template <class Owner, class Method>
    void Remove(const Owner& owner, Method method) {
        RemoveLast(IdentityOf(owner), KeyOf(method));
    }

    /// Ends every subscription of this owner. This is how a lambda is unsubscribed.
    template <class Owner>
    void RemoveAll(const Owner& owner) {
        RemoveOwner(IdentityOf(owner));
    }

    template <class Function>
    void RemoveStatic(Function* function) {
        RemoveLast(Identity(), KeyOf(function));
    }

    void Clear() { entries_.reset(); }

protected:
    /// The bytes of a method or function pointer, by which a subscription is found again; zeros for a lambda.
    using Key = std::array<std::uintptr_t, 2>;

    struct Entry {
        Identity owner;
        Key key;
        std::shared_ptr<void> handler;
        void (*call)();

        bool IsAlive() const { return !owner.IsSet() || owner.IsAlive(); }
    };

    template <class Callable>
    static Key KeyOf(const Callable& callable) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Callable> || std::is_pointer_v<Callable>) {
            std::memcpy(key.data(), &callable, sizeof callable);
        }
        return key;
    }

    void Append(Entry entry);
    void AppendAll(const EventBase& other);

    std::shared_ptr<std::vector<Entry>> entries_;

private:
    std::vector<Entry>& EntriesToChange();
    void RemoveLast(Identity owner, Key key);
    void RemoveOwner(Identity owner);
};

/// A synchronous, re-entrant, ordered event; also the "action list" that recipes wire. A subscription ends with its
/// owner, and subscribing twice fires twice. A handler takes either all of the arguments or none of them.
///
///     lamp.Extinguished.Add(*this, &Room::Darken);
///     lamp.Extinguished.Add(*this, [this](Lamp& lamp) { Replace(lamp); });
///     button.onClick.Add(panel, &SceneObject::SetActive, false);
///     lamp.Extinguished.Remove(*this, &Room::Darken);
template <class... Args>
class Event : public EventBase {
public:
    /// Subscribes a method of `owner`, or any callable for as long as `owner` lives.
    template <class Owner, class Handler>
    void Add(Owner& owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Subscribe(IdentityOf(owner), KeyOf(handler), MethodCall<Owner, Handler>{&owner, handler});
        } else {
            Subscribe(IdentityOf(owner), Key{}, std::move(handler));
        }
    }

    /// Subscribes a method that is always called with the same value.
    template <class Owner, class Method, class Value>
    void Add(Owner& owner, Method method, Value value) {
        Subscribe(IdentityOf(owner), KeyOf(method), [&owner, method, value] { (owner.*method)(value); });
    }

    /// Subscribes a handler that has no owner, for as long as the event lasts.
    template <class Handler>
    void AddStatic(Handler handler) {
        const Key key = KeyOf(handler);
        Subscribe(Identity(), key, std::move(handler));
    }

    /// Copies every subscription of another event to the end of this one.
    void AddAll(const Event& other) { AppendAll(other); }

    void Raise(Args... args) const {
        if (const auto snapshot = entries_) {
            for (const Entry& entry : *snapshot) {
                if (entry.IsAlive()) {
                    reinterpret_cast<void (*)(void*, Args&...)>(entry.call)(entry.handler.get(), args...);
                }
            }
        }
    }

private:
    template <class Owner, class Method>
    struct MethodCall {
        Owner* owner;
        Method method;

        void operator()(Args&... args) const {
            if constexpr (std::is_invocable_v<Method, Owner*, Args&...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        }
    };

    template <class Handler>
    static void Call(void* handler, Args&... args) {
        if constexpr (std::is_invocable_v<Handler&, Args&...>) {
            (*static_cast<Handler*>(handler))(args...);
        } else {
            (*static_cast<Handler*>(handler))();
        }
    }

    template <class Handler>
    void Subscribe(Identity owner, Key key, Handler handler) {
        Append({owner, key, std::shared_ptr<void>(new Handler(std::move(handler))),
                reinterpret_cast<void (*)()>(&Call<Handler>)});
    }
};

/// A class-wide event: `static inline StaticEvent<Dot&> Cleared_Static;`. A new run starts with nobody listening.
template <class... Args>
class StaticEvent final : public Event<Args...>, RunScoped {
    void ResetForNewRun() override { this->Clear(); }
};

/// An owner for subscriptions that must end with a block or a routine, such as a lambda that captures its locals.
///
///     SubscriptionScope scope;
///     animator->Finished.Add(scope, [&] { isDone = true; });
class SubscriptionScope final : public Referent {};

/// A callback that is passed or kept on its own.
using Action = std::function<void()>;
