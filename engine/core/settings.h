#pragma once
// Every engine setting and the return codes at once. Code in this tree includes the topic header it
// needs (engine/core/settings/<topic>.h, engine/core/codes.h), so that a change to one setting
// rebuilds only its readers.
#include "engine/core/codes.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/project.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/style.h"
#include "engine/core/settings/video.h"
