#include "content/match3/BoardContent.hpp"

#include "content/match3/BoardGraphics.hpp"
#include "content/match3/obstacles/Obstacles.hpp"
#include "content/match3/powerups/Powerups.hpp"

GridContentProvider& BoardContent() {
    return Assets::Define<GridContentProvider>("BoardContent", [](GridContentProvider& provider) {
        // The plain piece comes first: the help piece would pass for one too.
        provider.itemTemplates = {DotTemplate(), HelpDotTemplate()};
        AddPowerupTemplates(provider);
        AddObstacles(provider);
    });
}
