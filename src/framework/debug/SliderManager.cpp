/*
 * Ties a slider to a stored number and a text. Starting up loads the saved value and raises the
 * change event, so OnValueChanged stores and displays it just as it does when the slider moves.
 */
#include "framework/debug/SliderManager.hpp"

#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Slider.hpp"

namespace {

std::string FormatNumber(float value, std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#");
    if (first == std::string_view::npos) {
        // A pattern without digit places is shown as it stands.
        return pattern.empty() ? fmt::format("{}", value) : std::string(pattern);
    }
    const std::size_t end = pattern.find_last_of("0#") + 1;
    const std::string_view places = pattern.substr(first, end - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    // The clamp leaves the fraction empty when the places have no point.
    const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));

    const auto width = std::ranges::count(whole, '0') + (fraction.empty() ? 0 : fraction.size() + 1);
    // For -3.5 and "x0.0#", width is 4 and precision 2, giving "3.50". The one optional place
    // drops the last zero, and the sign goes before the prefix: "-x3.5".
    std::string digits = fmt::format("{:0{}.{}f}", std::abs(value), width, fraction.size());
    for (auto optional = std::ranges::count(fraction, '#'); optional > 0 && digits.ends_with('0'); --optional) {
        digits.pop_back();
    }
    // Happens when every decimal was optional: "0.##" turns 2 into "2.00", then "2." and "2".
    if (digits.ends_with('.')) {
        digits.pop_back();
    }
    return fmt::format("{}{}{}{}", value < 0 ? "-" : "", pattern.substr(0, first), digits, pattern.substr(end));
}

}  // namespace

void SliderManager::HandleCreated() {
    slider = Object().Get<Slider>();
    slider->onValueChanged.Add(*this, &SliderManager::OnValueChanged);
}

void SliderManager::HandleStarted() {
    slider->SetValue(SaveStore().GetFloat(key, defaultValue));
    // The listeners need the saved value even when the slider showed it already.
    slider->onValueChanged.Raise(slider->Value());
}

void SliderManager::OnValueChanged(float value) {
    SaveStore().SetFloat(key, value);
    // The multiplier affects only the display: a stored 0.5 with a multiplier of 100 shows as 50.
    text->text = FormatNumber(value * displayMultiplier, formatString);
}

void SliderManager::SetToDefaultValue() {
    SaveStore().DeleteKey(key);
    slider->SetValue(defaultValue);
}
