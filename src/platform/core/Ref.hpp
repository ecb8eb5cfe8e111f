#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

/// Names one object for good: no later object gets the same identity, even at the same address.
class Identity {
public:
    bool IsAlive() const { return generation_ != 0 && generations_[slot_] == generation_; }
    bool IsSet() const { return generation_ != 0; }
    std::size_t Hash() const { return (std::size_t{generation_} << 32) | slot_; }
    bool operator==(const Identity&) const = default;

private:
    friend class Referent;

    static Identity Acquire();
    void Release() const;

    static inline std::uint32_t* generations_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// Anything that a `Ref` can point at or that can own a subscription: scene objects, components, assets, and the plain
/// records that derive from it. A copy is a different object.
class Referent {
public:
    Referent() : identity_(Identity::Acquire()) {}
    Referent(const Referent&) : Referent() {}
    Referent& operator=(const Referent&) { return *this; }
    virtual ~Referent() { identity_.Release(); }

    Identity GetIdentity() const { return identity_; }

protected:
    /// Turns every reference to this object false, ahead of the moment its memory goes.
    void Expire() { identity_.Release(); }

private:
    Identity identity_;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasSet);

/// The identity of an object, or of the object behind an interface.
template <class T>
Identity IdentityOf(const T& object) {
    if constexpr (std::derived_from<T, Referent>) {
        return object.Referent::GetIdentity();
    } else {
        return dynamic_cast<const Referent&>(object).GetIdentity();
    }
}

/// A weak reference: false once its target is destroyed, and throws when used then. Whatever is kept past a call is
/// kept as a `Ref`. `T` may be an interface, and may be incomplete where the `Ref` is only declared.
///
///     Ref<Lamp> lamp = root.Add<Lamp>();
///     if (lamp) lamp->Tap();
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : pointer_(&target), identity_(IdentityOf(target)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : pointer_(target), identity_(target ? IdentityOf(*target) : Identity()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : pointer_(other.Get()), identity_(other.GetIdentity()) {}

    /// The target, or null when there is none or it has been destroyed.
    T* Get() const { return identity_.IsAlive() ? pointer_ : nullptr; }
    explicit operator bool() const { return identity_.IsAlive(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!identity_.IsAlive()) {
            ThrowDeadReference(typeid(T*), identity_.IsSet());
        }
        return *pointer_;
    }

    /// The target as a `U`, or null when it is gone or of another type.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    Identity GetIdentity() const { return identity_; }

    // References compare by identity, also after their targets have gone. A dead one equals nullptr.
    bool operator==(const Ref& other) const { return identity_ == other.identity_; }
    bool operator==(std::nullptr_t) const { return !identity_.IsAlive(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return identity_ == other.GetIdentity();
    }

    template <class U>
    bool operator==(U* other) const {
        return other ? identity_ == IdentityOf(*other) : !identity_.IsAlive();
    }

private:
    T* pointer_ = nullptr;
    Identity identity_;
};

/// For lookups only: the order of a hashed container must never decide anything.
template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const { return ref.GetIdentity().Hash(); }
};
