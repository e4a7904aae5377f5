#pragma once
// Add-ons, the system texture library and the standard networks: what the main window keeps and runs.
#include "ui/addons/addon_files.h"
#include "ui/addons/standard_networks.h"
#include "ui/addons/texture_library.h"
