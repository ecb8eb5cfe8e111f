/*
 * The first instance created becomes the shared one, and later ones leave it in place.
 */
#include "home/views/TestShow.hpp"

#include "platform/text/Text.hpp"

void TestShow::HandleCreated() {
    if (!Instance) {
        Instance = *this;
    }
}

void TestShow::ShowText(std::string text) {
    showText->text = std::move(text);
}
