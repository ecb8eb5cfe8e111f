#pragma once

#include "platform/scene/Component.hpp"

/// Starts one Firebase library, once the FirebaseManager on the same object has found Firebase usable.
class FirebaseLibraryManager : public Component {
public:
    virtual void Initialize() = 0;
};

class FirebaseCrashlyticsManager : public FirebaseLibraryManager {
public:
    void Initialize() override;
};

/// Checks Firebase's dependencies on its first frame and, when they are there, starts the libraries beside it.
class FirebaseManager : public Component {
public:
    static Ref<FirebaseManager> Instance() { return instance_; }
    static bool IsInitialized() { return *isInitialized_; }
    /// Empty until it has arrived, which is after the initialisation.
    static const std::string& InstanceId() { return *instanceId_; }

    void HandleCreated() override;
    void HandleStarted() override;

private:
    void Initialize();

    static inline Ref<FirebaseManager> instance_;
    static inline RunState<bool> isInitialized_;
    static inline RunState<std::string> instanceId_;

    std::vector<Ref<FirebaseLibraryManager>> libraryManagers;
};
