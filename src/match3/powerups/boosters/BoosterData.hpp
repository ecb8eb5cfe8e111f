#pragma once

#include "platform/scene/Assets.hpp"
#include "platform/text/LocalizedString.hpp"

class Sprite;

/// How many of one booster the player owns, saved under the name of the booster's class.
class BoosterCount {
public:
    static constexpr int DEFAULT_COUNT = 3;

    explicit BoosterCount(std::string_view boosterTypeName) : key_(std::string(boosterTypeName) + "Count") {}

    const std::string& Key() const { return key_; }
    int Value() const;
    /// Reaches the disk by the end of the frame.
    void SetValue(int count);
    /// Ignores a negative count.
    void Add(int count);

private:
    std::string key_;
};

/// What the game shows and asks for one booster, and the wallet's way to its saved count.
class BoosterData : public Asset {
public:
    /// The first level number at which it can be used.
    int requiredLevel = 0;
    LocalizedString boosterName;
    LocalizedString description;
    Ref<Sprite> icon;
    int price = 0;

    int Requiredlevel() const { return requiredLevel; }
    const LocalizedString& BoosterName() const { return boosterName; }
    const LocalizedString& Description() const { return description; }
    Ref<Sprite> Icon() const { return icon; }
    int Price() const { return price; }
    bool IsUnlocked() const;

    void Add(int count) { SavedCount().Add(count); }
    int GetAmount() const { return SavedCount().Value(); }

protected:
    virtual BoosterCount SavedCount() const = 0;
};

/// The hammer.
class BoosterData_CellExploder : public BoosterData {
    BoosterCount SavedCount() const override;
};

/// The anvil.
class BoosterData_ColumnExploder : public BoosterData {
    BoosterCount SavedCount() const override;
};

/// The gun.
class BoosterData_RowExploder : public BoosterData {
    BoosterCount SavedCount() const override;
};

class BoosterData_Shuffle : public BoosterData {
public:
    LocalizedString confirmationText;

    std::string ConfirmationText() const { return confirmationText.Translate(); }

private:
    BoosterCount SavedCount() const override;
};
