#pragma once

#include "platform/core/Routine.hpp"
#include "platform/scene/Component.hpp"

#include <map>
#include <memory>
#include <vector>

namespace TamskAssets::Splash {

class ISplashLerper;
class ISplashObject;

/// Runs each splash as a routine of its own, one for each lerper, and numbers them with indexes that are handed out
/// again once a splash is over or stopped. A splash can be stopped only through the object that it moves.
class Splasher : public Component {
public:
    struct RunningSplash {
        RoutineHandle routine;
        /// The object that the splash was started for: only it can stop the splash.
        Ref<ISplashObject> owner;
    };

    std::map<int, RunningSplash> splashPool;
    /// Free indexes, the earliest freed first.
    std::vector<int> removedSplashIndexes;
    /// The index that the next splash gets while none is free.
    int currentSplashIndex = 0;

    /// Starts the lerper on the object, and gives its index.
    virtual int StartSplash(std::shared_ptr<ISplashLerper> lerper, ISplashObject& splashObject);
    virtual std::vector<int> StartSplash(const std::vector<std::shared_ptr<ISplashLerper>>& lerpers,
                                         ISplashObject& splashObject);
    /// Stops the splash where it is, without its end, if it runs for this object and the object lists it.
    virtual void StopSplash(int index, ISplashObject& splashObject);
    virtual void StopSplash(std::vector<int> indexes, ISplashObject& splashObject);
    /// Frees the index.
    virtual void RemoveLoop(int index);

private:
    Routine Splash(std::shared_ptr<ISplashLerper> lerper, Ref<ISplashObject> splashObject, int index);
};

}  // namespace TamskAssets::Splash
