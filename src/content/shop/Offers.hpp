#pragma once

#include "content/theme/Box.hpp"

class BundleOfferController_SideMenu;
class Scene;
struct Garden;
struct HomeScreens;

/// For the home scene: the timed offers with their HUD buttons, the balloons, and the operators' gifts.
void AddOffers(Scene& scene, const HomeScreens& screens, const Garden& garden);

constexpr Vector2 kRescueOfferSize{1000, 250};

/// For the screens on which a level is about to be lost: a banner that slides in each time the parent is switched on,
/// for a player who is short of hearts. The scene needs the loading sign and the reward layer.
BundleOfferController_SideMenu& AddRescueOffer(SceneObject& parent, Widgets::Box box);
