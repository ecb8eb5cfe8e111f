#pragma once

#include "match3/engine/content/GridContentProvider.hpp"

/// The template of every item, floor layer and cover.
GridContentProvider& BoardContent();
