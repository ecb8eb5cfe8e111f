#pragma once

#include <string>

/// A saved integer. It reads the store every time, and writes without flushing it.
class PrefInt {
public:
    /// The first request for a key fixes its default for the run.
    static PrefInt& Get(const std::string& key, int defaultValue = 0);
    static void ClearCache();

    int Value() const;
    void SetValue(int value);
    bool Exists() const;
    void Erase();

private:
    PrefInt(std::string key, int defaultValue);

    std::string _key;
    int _defaultValue;
};
