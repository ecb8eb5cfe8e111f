/*
 * Attaches click actions and swaps the picture; a click alone does not change the picture, so the
 * caller must do so.
 */
#include "home/views/ButtonManager.hpp"

#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

void ButtonManager::SetAction(Action action) {
    _button->onClick.Add(*this, std::move(action));
}

void ButtonManager::ChangeGraphic(bool isClicked) {
    buttonImage->sprite = isClicked ? spriteClicked : spriteNormal;
}
