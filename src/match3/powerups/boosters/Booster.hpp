#pragma once

#include "match3/powerups/boosters/BoosterData.hpp"
#include "platform/scene/Component.hpp"

class BoosterPurchaseScreen;
class Match3Runner;

/// A helper that the player fires from a button under the board. This is the way from that tap to a paid use: one is
/// taken only after the effect, and only if the player went through with it.
class BoosterBase : public Component {
public:
    /// Raised on every write of any booster's in-use flag.
    static inline StaticEvent<> UsingChanged;
    static inline StaticEvent<> Used_Static;
    Event<> Used;
    Event<> Added;
    Event<> ForceFreeChanged;

    Ref<BoosterData> data;

    bool IsUnlocked() const { return data->IsUnlocked(); }
    const LocalizedString& BoosterName() const { return data->BoosterName(); }
    const LocalizedString& Description() const { return data->Description(); }
    Ref<Sprite> Icon() const { return data->Icon(); }
    int Price() const { return data->Price(); }
    int RequiredLevel() const { return data->Requiredlevel(); }

    int Count() const { return SavedCount().Value(); }
    void SetCount(int count) { SavedCount().SetValue(count); }
    void Add(int count);
    /// Of all four boosters.
    static int GetTotalCount();

    /// While this is set, as by a tutorial, a use costs nothing.
    bool ForceFree() const { return _forceFree; }
    void SetForceFree(bool forceFree);
    bool CanPay() const { return _forceFree || Count() > 0; }
    bool TryPay();

    virtual bool IsUsing_Generic() const = 0;
    /// Only on a board at rest, and one booster at a time.
    bool CanBeUsed() const;
    /// The player's tap. With none left it opens the purchase screen instead.
    void TryUse();
    /// Uses it even when it is locked or cannot be paid for.
    void TryForceUse();
    void Use() { StartRoutine(RunUse()); }

    void HandleCreated() override;

protected:
    using Finished = std::function<void(bool used)>;

    virtual BoosterCount SavedCount() const = 0;
    virtual void SetIsUsing_Generic(bool isUsing) = 0;
    /// Calls `onFinished` once before it ends.
    virtual Routine Use_Internal(Finished onFinished) = 0;

    Ref<Match3Runner> runner;

private:
    Routine RunUse();
    void OnFinished(bool used);
    void Track(std::string_view action) const;

    Ref<BoosterPurchaseScreen> boosterPurchaseScreen;
    bool _forceFree = false;
};

/// What each kind of booster has class-wide: its in-use flag, and the count that is saved under `T::kTypeName`.
template <class T>
class Booster : public BoosterBase {
public:
    static bool IsUsing() { return *isUsing_; }
    static void SetIsUsing(bool isUsing) {
        *isUsing_ = isUsing;
        UsingChanged.Raise();
    }

    static BoosterCount Count_Static() { return BoosterCount(T::kTypeName); }

    bool IsUsing_Generic() const final { return IsUsing(); }

private:
    BoosterCount SavedCount() const final { return Count_Static(); }
    void SetIsUsing_Generic(bool isUsing) final { SetIsUsing(isUsing); }

    static inline RunState<bool> isUsing_;
};
