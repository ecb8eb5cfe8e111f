#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// Facts about the device, and the ways out of the game to its other applications. The defaults describe an ordinary
/// phone with nothing installed; leaving the game is a line in the journal, under "intent".
class Device {
public:
    int memoryMb = 4096;
    /// The API level of the phone's system.
    int sdkLevel = 33;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    std::vector<std::string> installedApplications;

    static Device& Current();
    /// The memory of the machine that runs this process.
    static int MeasureMemoryMb();

    /// Whether an application of that identifier can be launched.
    bool HasLaunchIntent(std::string_view applicationId) const;
    /// Hands an address to the application that claims its scheme.
    void StartViewIntent(std::string_view uri);
    /// Shows a page in the browser, or in the store for the store's own scheme, and says whether it did. Any other
    /// scheme ("javascript:", "file:", "intent:"...) could make the device do what a web page never should: such an
    /// address is refused with one line in the log. The stand-in store's addresses are taken too.
    bool OpenUrl(std::string_view url);
};
