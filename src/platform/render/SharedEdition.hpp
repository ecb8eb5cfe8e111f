#pragma once

#include <cstdint>

/// A number that names the state of something that many draw from, such as a sprite or a material, for whoever keeps
/// what it drew: it changes whenever the state has, and never names a state of anything else. Drawing asks it of every
/// picture in every frame, so the state is compared with the one seen last only on the first ask of each round, and
/// the number names the state as it was then.
template <class State>
class SharedEdition {
public:
    SharedEdition() = default;
    /// A copy is something else, and starts afresh.
    SharedEdition(const SharedEdition&) {}
    SharedEdition& operator=(const SharedEdition&) {
        edition_ = 0;
        checkedRound_ = 0;
        return *this;
    }

    /// `present` gives the state as it is now.
    template <class Present>
    std::uint64_t InRound(std::uint64_t round, Present present) {
        if (checkedRound_ != round) {
            checkedRound_ = round;
            State state = present();
            if (edition_ == 0 || !(state == seen_)) {
                seen_ = state;
                edition_ = ++editionsNamed;
            }
        }
        return edition_;
    }

private:
    static inline std::uint64_t editionsNamed = 0;
    std::uint64_t edition_ = 0;
    std::uint64_t checkedRound_ = 0;
    State seen_{};
};
