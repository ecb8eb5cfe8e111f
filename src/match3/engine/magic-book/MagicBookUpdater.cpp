#include "match3/engine/magic-book/MagicBookUpdater.hpp"

#include "framework/values/ScriptableEvent.hpp"
#include "match3/engine/magic-book/MagicBookData.hpp"

void MagicBookUpdater::HandleCreated() {
    // Decided now, so that the win which unlocks the book does not count yet.
    if (data->IsUnlocked()) {
        ScriptableEvent::Subscribe(winEvent, *this, [this] { data->RecordWin(); });
        ScriptableEvent::Subscribe(loseEvent, *this, [this] { data->RecordLoss(); });
    }
}

void MagicBookUpdater::HandleStarted() {
    data->RecordGameStart();
}
