#pragma once

class CupboardGraphic;
class GridContentGraphicProvider;
class GridContentProvider;
class Honey;
class Ice;
class IceGraphic;
class ToasterGraphic;

// Each of these gives the provider the templates of one family.
/// Crates, colour blocks, statues, clay and shelves.
void AddBlocks(GridContentProvider& provider);
/// Those that fall and swap like pieces.
void AddLooseObstacles(GridContentProvider& provider);
/// Those of two by two cells.
void AddLargeObstacles(GridContentProvider& provider);
/// The cauldron, the toaster and the wood grinder.
void AddMachines(GridContentProvider& provider);
void AddFloorLayers(GridContentProvider& provider);
void AddCovers(GridContentProvider& provider);

/// All of the above.
void AddObstacles(GridContentProvider& provider);

Honey& HoneyTemplate();
Ice& IceTemplate();

CupboardGraphic& CupboardGraphicTemplate();
IceGraphic& IceGraphicTemplate();
ToasterGraphic& ToasterGraphicTemplate();

/// Sets the graphics of the obstacles that have a graphic manager.
void FillObstacleGraphics(GridContentGraphicProvider& provider);

/// Resets what obstacles share at the start of a run, and between scenes.
void InstallObstacles();
