#pragma once

#include "platform/scene/Assets.hpp"

// Assets that each stand for one entry of the store, under their class's prefix followed by `saveKeyPartial`. A missing
// entry reads as `baseValue`. Writes do not flush the store.

class SaveTimeScriptable;

class SaveIntScriptable : public Asset {
public:
    std::string saveKeyPartial;
    int baseValue = 0;

    int intValue() const;
    void SetIntValue(int value);
    bool HasKey() const;

private:
    std::string Key() const { return "SaveInt" + saveKeyPartial; }
};

class SaveBoolScriptable : public Asset {
public:
    std::string saveKeyPartial;
    bool baseValue = false;

    bool boolValue() const;
    void SetBoolValue(bool value);

private:
    std::string Key() const { return "SaveBool" + saveKeyPartial; }
};

class SaveStringScriptable : public Asset {
public:
    std::string saveKeyPartial;
    std::string baseValue;

    std::string stringValue() const;
    void SetStringValue(std::string value);
    bool HasKey() const;

private:
    std::string Key() const { return "SaveString" + saveKeyPartial; }
};

/// A count of something that can also be had without limit for a while.
class SaveIntTimerScriptable : public Asset {
public:
    std::string saveKeyPartial;
    /// The end of the unlimited period.
    Ref<SaveTimeScriptable> saveTime_FinishAt;
    /// The start of the current refill period.
    Ref<SaveTimeScriptable> saveTime_StartAt;
    int baseValue = 0;

    int intValue() const;
    void SetIntValue(int value);

private:
    std::string Key() const { return "SaveIntTime" + saveKeyPartial; }
};
