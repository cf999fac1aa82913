// A window reaching up into the composition root: must not build.
#include "app/home_window.h"

int WindowLayerProbe() { return 0; }
