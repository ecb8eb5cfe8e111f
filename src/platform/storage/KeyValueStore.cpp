/*
 * Keeps typed values by key in memory and hands the changed ones to a backend. Setters and
 * deletions alter the map at once and note the key; a flush then passes the map and the noted keys
 * on together. Flushes asked for, retries due at a frame's end and suspension all lead to `Write`,
 * which alone moves the retry state that the others consult.
 */
#include "platform/storage/KeyValueStore.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Services.hpp"
#include "platform/scene/Application.hpp"
#include "platform/storage/DataFolder.hpp"

#include <cstdio>
#include <fmt/format.h>

namespace {

/// The end of a run of failed writes is no failure, but whoever was told of its beginning is told of its end as well,
/// even where only failures reach the log.
void SayThatProgressIsSavedAgain(int failedWrites) {
    const std::string line = fmt::format("Progress is saved again, after {} writes that failed.", failedWrites);
    if (Log::IsOn(LogLevel::Warning)) {
        Log::Write(LogLevel::Warning, line);
    } else {
        fmt::print(stderr, "[warning] {}\n", line);
    }
}

}  // namespace

// `backend_` is declared before `entries_` and so is initialised first, which loading through it
// relies on. The backend must not be null here.
KeyValueStore::KeyValueStore(std::unique_ptr<StoreBackend> backend)
    : backend_(std::move(backend)), entries_(backend_->Load()) {
    Application::On(FramePhase::End).Add(*this, &KeyValueStore::FlushIfRequested);
    Application::Suspending.Add(*this, &KeyValueStore::FlushAtOnce);
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
    const auto entry = entries_.find(key);
    // A value of another kind gives null here too, so the getters fall back to their default. The
    // pointer holds only until the entry is replaced or erased.
    return entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool KeyValueStore::GetBool(std::string_view key, bool defaultValue) const {
    // A stored 2 reads as false even when the default is true, while a stored float 1 gives the
    // default.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void KeyValueStore::SetBool(std::string_view key, bool value) {
    Set(key, value ? 1 : 0);
}

void KeyValueStore::Set(std::string_view key, StoreValue value) {
    const auto entry = entries_.find(key);
    // Variants compare by kind as well as by value, so replacing the integer 1 with the float 1
    // counts as a change.
    if (entry == entries_.end() || entry->second != value) {
        changedKeys_.emplace(key);
        entries_.insert_or_assign(std::string(key), std::move(value));
    }
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return entries_.contains(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (const auto entry = entries_.find(key); entry != entries_.end()) {
        // Noted before the erase, because `key` may be a view of the entry's own name.
        changedKeys_.emplace(key);
        entries_.erase(entry);
    }
}

void KeyValueStore::DeleteAll() {
    for (const auto& [key, value] : entries_) {
        changedKeys_.insert(key);
    }
    entries_.clear();
}

void KeyValueStore::Flush() {
    isFlushRequested_ = false;
    if (IsFailing() && Clock::Current().Uptime() < retryAt_) {
        return;
    }
    Write();
}

void KeyValueStore::FlushAtOnce() {
    isFlushRequested_ = false;
    Write();
}

void KeyValueStore::FlushIfRequested() {
    // `Flush` drops the request even when it is too early to write, so a due retry must start
    // without one.
    if (isFlushRequested_ || (IsFailing() && Clock::Current().Uptime() >= retryAt_)) {
        Flush();
    }
}

void KeyValueStore::Write() {
    if (!backend_ || !HasUnflushedChanges()) {
        changedKeys_.clear();
        return;
    }
    try {
        backend_->Write(entries_, changedKeys_);
        // Reached only when the backend did not throw; after a failure the keys stay, and the
        // retry carries them along with later changes.
        changedKeys_.clear();
        if (IsFailing()) {
            SayThatProgressIsSavedAgain(failedWrites_);
        }
        failedWrites_ = 0;
    } catch (const StorageError& error) {
        // A full or read-only disk fails every write until it changes: one report is enough, and the game plays on.
        if (failedWrites_++ == 0) {
            Failures::Report(fmt::format("Progress was not saved, and is tried again from time to time until it is: {}",
                                         error.what()));
            retryInterval_ = kFirstRetry;
        } else {
            // Failures in a row wait 1, 2, 4 seconds and so on; the seventh reaches 64 and stays
            // there.
            retryInterval_ = std::min(retryInterval_ + retryInterval_, kLongestRetry);
        }
        retryAt_ = Clock::Current().Uptime() + retryInterval_;
    }
}

KeyValueStore& SaveStore() {
    return Services::Get<KeyValueStore>();
}
