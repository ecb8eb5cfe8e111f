#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

/// The things that a run has one of and that a test may replace: the store, the clock, the network, a device.
/// They outlive every scene object and asset, and go in the reverse order of their arrival when the run ends.
///
///     Services::Provide<Clock>(std::make_unique<ManualClock>());
///     Services::Get<Clock>().UtcNow();
class Services {
public:
    /// Makes `service` the run's `T`.
    template <class T, std::derived_from<T> Concrete>
    static Concrete& Provide(std::unique_ptr<Concrete> service) {
        Concrete* pointer = service.release();
        current_<T> = pointer;
        Keep(pointer, [](void* kept) {
            auto* concrete = static_cast<Concrete*>(kept);
            const bool isCurrent = current_<T> == concrete;
            delete concrete;
            if (isCurrent) {
                current_<T> = nullptr;
            }
        });
        return *pointer;
    }

    /// The run's `T`. When none was provided, one is made by `T::MakeDefault()` or the default constructor.
    template <class T>
    static T& Get() {
        if (current_<T>) {
            return *current_<T>;
        }
        if constexpr (requires { T::MakeDefault(); }) {
            return Provide<T>(T::MakeDefault());
        } else if constexpr (std::default_initializable<T>) {
            return Provide<T>(std::make_unique<T>());
        } else {
            ThrowMissing(typeid(T));
        }
    }

    /// The run's `T` if it has one already.
    template <class T>
    static T* Find() {
        return current_<T>;
    }

    static void ReleaseAll();

private:
    static void Keep(void* service, void (*release)(void*));
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    template <class T>
    static inline T* current_ = nullptr;
};
