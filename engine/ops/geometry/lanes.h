#pragma once
// The eight-lane helpers live with the engine core, where the core's own services use them too.
#include "engine/core/geolanes.h"
