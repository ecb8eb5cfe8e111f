/*
 * Sets the book's sprite once, on start; a later stage change does not alter it.
 */
#include "match3/presentation/scenery/MagicBookGraphics.hpp"

#include "match3/engine/magic-book/MagicBookData.hpp"
#include "platform/render/SpriteRenderer.hpp"

void MagicBookGraphics::HandleStarted() {
    backgroundSpriteRenderer->sprite = backgroundSprites->GetAt_Clamped(data->CurrentStageIndex());
}
