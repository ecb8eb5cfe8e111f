#include "kit/splash/SplashObject.hpp"

#include "kit/splash/Splasher.hpp"

#include <algorithm>

namespace TamskAssets::Splash {

void SplashObject::AddSplash(int index) {
    splsahIndexes.push_back(index);
}

void SplashObject::RemoveSplash(int index) {
    if (const auto listed = std::ranges::find(splsahIndexes, index); listed != splsahIndexes.end()) {
        splsahIndexes.erase(listed);
    }
}

void SplashObject::StopSplash(int index) {
    if (splasher) {
        splasher->StopSplash(index, *this);
    }
    RemoveSplash(index);
}

void SplashObject::StopAllSplashes() {
    StopListedSplashes();
    splsahIndexes.clear();
}

void SplashObject::HandleEnabled() {
    splsahIndexes.clear();
}

// The indexes stay listed, but the splasher frees them, and stops a splash only for the object that it runs for: so
// an index that another object has been given since is left alone.
void SplashObject::HandleDisabled() {
    StopListedSplashes();
}

void SplashObject::HandleDestroyed() {
    StopListedSplashes();
}

void SplashObject::StopListedSplashes() {
    if (splasher) {
        splasher->StopSplash(splsahIndexes, *this);
    }
}

}  // namespace TamskAssets::Splash
