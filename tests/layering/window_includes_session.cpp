// A window's view of the program: the session layer is there to be used.
#include "ui/session/window_context.h"

int WindowLayerProbe() { return sizeof(mestul::WindowContext) > 0 ? 0 : 1; }
