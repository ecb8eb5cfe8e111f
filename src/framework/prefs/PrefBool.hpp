#pragma once

#include <string>

/// A saved flag, stored as 1 or 0. It reads the store every time, and writes without flushing it.
class PrefBool {
public:
    /// The first request for a key fixes its default for the run.
    static PrefBool& Get(const std::string& key, bool defaultValue = false);

    bool Value() const;
    void SetValue(bool value);
    bool Exists() const;
    void Erase();

private:
    PrefBool(std::string key, bool defaultValue);

    std::string _key;
    bool _defaultValue;
};
