#pragma once

#include "platform/core/Random.hpp"
#include "platform/scene/SceneObject.hpp"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class Session;

/// Keeps count of the scenes, screens and menus that the monkey has met, and of those that the game has, and leads it
/// towards those that it has not met, where the state of the game could show them.
class ScreenSeeker {
public:
    /// Keeps still for so many seconds, with the game looked at as it runs on untouched.
    using Rest = std::function<void(float seconds)>;

    /// Its taps are added to `taps`, by the path of what was tapped.
    ScreenSeeker(Session& session, RandomSource& chance, std::map<std::string, int>& taps, Rest rest)
        : session_(session), chance_(chance), taps_(taps), rest_(std::move(rest)) {}

    /// Each round of play begins from another save, in which every way towards a screen is worth trying again. Unless
    /// it `wandersInTime`, it leaves the clock alone.
    void BeginRound(bool wandersInTime);
    /// Takes note of the screens that are open, and of those that the game has as a scene opens or new templates are
    /// defined.
    void Notice();

    const std::set<std::string>& Seen() const { return seen_; }
    bool HasSeen(const std::string& screen) const { return seen_.contains(screen); }
    /// Those that the game has and that it has not seen.
    std::set<std::string> Missed() const;

    /// Whether it may make room in the garden, by selling or merging: a full one is kept full until it has offered to
    /// sell what fills it, or the monkey has stopped waiting for that in this round.
    bool MayMakeRoom() const;
    /// Whether a menu that it has not seen waits its turn in the home scene's queue. A level begun now would take that
    /// turn away, and some of those menus the game opens by itself only once, to be found later only while they last.
    bool IsUnseenMenuWaiting() const;
    /// Does one thing towards a screen that it has not seen. False where it found nothing to do, and did nothing.
    bool Seek();
    /// Taps what a player reaches for when it has run out: the hearts as they refill, the chest button with no chest
    /// left, a booster or a powerup that is used up. False where nothing of the kind shows.
    bool ReachForWhatHasRunOut();

private:
    /// What a player would tap to open a screen.
    struct Lure {
        const SceneObject* object;
        std::string screen;
        /// It leads there only for a while: what has run out is soon made good again, by time or by an offer that the
        /// monkey takes, and an offer on the HUD lasts only some hours, which the clock's jumps may pass.
        bool passes = false;
    };

    /// The garden offers to sell what fills it to a player who has played a level and then stops to think in it, with
    /// no menu waiting to open.
    bool StopToThink(const std::set<std::string>& unseen);
    /// An item held long enough is offered for sale.
    bool HoldToSell(const std::set<std::string>& unseen);
    /// A balloon may float anywhere over the garden: the garden is moved to show it.
    bool FetchBalloon(const std::set<std::string>& unseen);
    /// A booster that is used up is offered for sale: one is used until none is left.
    bool UseUpBooster(const std::set<std::string>& unseen);
    /// A powerup that is used up is offered for sale: one at a time is taken into levels until none is left.
    bool UseUpPowerup(const std::set<std::string>& unseen);
    /// The daily reward is offered as the garden opens, once a day: a player who has not been offered it leaves the
    /// game until the next day.
    bool ComeBackTomorrow(const std::set<std::string>& unseen);
    bool FollowLure(const std::set<std::string>& unseen);

    std::vector<Lure> WhatHasRunOut() const;
    std::vector<Lure> LuresTowards(const std::set<std::string>& unseen) const;
    /// Whether it may try once more in this round to reach the screen.
    bool IsWorthTrying(const std::string& screen) const;
    void Tap(const SceneObject& object);

    template <class List>
    const auto& AnyOf(const List& list) {
        return list[chance_.Range(0, static_cast<int>(list.size()))];
    }

    Session& session_;
    RandomSource& chance_;
    std::set<std::string> seen_;
    std::set<std::string> known_;
    std::string sceneKnown_;
    std::size_t templatesKnown_ = 0;
    bool wandersInTime_ = true;
    std::map<std::string, int>& taps_;
    Rest rest_;
    /// How often it has tried to reach each screen in this round: lures followed, waits, pans of the garden, days
    /// passed.
    std::map<std::string, int> tries_;
    /// When it last stopped to think, looking for a screen that it had not seen.
    double thoughtAt_ = -1e9;
};
