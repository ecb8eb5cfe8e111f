#pragma once

#include <cstdint>
#include <vector>

/// The enabled components of one kind, in no particular order, so that drawing never has to search the scene. Each
/// holds a `Seat`, takes it when enabled and leaves it when disabled.
template <class T>
class Roster {
public:
    class Seat {
    public:
        explicit Seat(T& member) : member_(member) {}
        ~Seat() { Leave(); }
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;

        void Take() {
            if (index_ == kNone) {
                index_ = seats_.size();
                seats_.push_back(this);
            }
        }

        void Leave() {
            if (index_ != kNone) {
                seats_.back()->index_ = index_;
                seats_[index_] = seats_.back();
                seats_.pop_back();
                index_ = kNone;
            }
        }

        T& Member() const { return member_; }

    private:
        static constexpr std::size_t kNone = SIZE_MAX;

        T& member_;
        std::size_t index_ = kNone;
    };

    static const std::vector<Seat*>& Seats() { return seats_; }

private:
    static inline std::vector<Seat*> seats_;
};
