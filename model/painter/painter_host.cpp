/*
 * Holds the one current host, initially the neutral object, so PainterHost never dereferences a
 * null pointer.
 */
#include "model/painter/painter_host.h"

namespace painter_host {

IPainterHost neutral;
IPainterHost* host = &neutral;

}  // namespace painter_host

void SetPainterHost(IPainterHost* host) { painter_host::host = host != nullptr ? host : &painter_host::neutral; }
IPainterHost& PainterHost() { return *painter_host::host; }
