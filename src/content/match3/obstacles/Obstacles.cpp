/*
 * Brings the obstacle families together: one function fills the content provider family by family,
 * another hands over the graphic templates, and a third hooks the static initialisers into the
 * start of the application.
 */
#include "content/match3/obstacles/Obstacles.hpp"

#include "match3/obstacles/Cauldron.hpp"
#include "match3/obstacles/HoneyPot.hpp"
#include "match3/obstacles/IceSculpture.hpp"
#include "match3/presentation/obstacles/CupboardGraphic.hpp"
#include "match3/presentation/obstacles/FloorLayerGraphics.hpp"
#include "match3/presentation/obstacles/ToasterGraphic.hpp"
#include "platform/scene/Application.hpp"

void AddObstacles(GridContentProvider& provider) {
    AddBlocks(provider);
    AddLooseObstacles(provider);
    AddLargeObstacles(provider);
    AddMachines(provider);
    AddFloorLayers(provider);
    AddCovers(provider);
}

void FillObstacleGraphics(GridContentGraphicProvider& provider) {
    provider.iceGraphicTemplate = IceGraphicTemplate();
    provider.cupboardGraphicTemplate = CupboardGraphicTemplate();
    provider.toasterGraphicTemplate = ToasterGraphicTemplate();
}

// Call this before the first scene loads, as a hook that is added later misses its event. The
// cauldron's initialiser alone waits until after that scene.
void InstallObstacles() {
    Application::BeforeFirstScene.AddStatic(HoneyPot::Initialize);
    Application::BeforeFirstScene.AddStatic(IceSculpture::Initialize);
    Application::AfterFirstScene.AddStatic(Cauldron::Initialize);
}
