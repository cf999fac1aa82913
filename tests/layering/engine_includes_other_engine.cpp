// An engine reaching into an engine it does not link (conjugation -> exercise): must not build.
#include "exercise/drill.h"

int EngineLayerProbe() { return 0; }
