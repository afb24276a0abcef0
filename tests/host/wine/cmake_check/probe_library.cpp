/*
 * Answers the probe with the shared marker; its address identifies the loaded module.
 */
#include "probe_library.h"

extern "C" int corvelProbeLibraryMarker()
{
    return kProbeLibraryMarker;
}
