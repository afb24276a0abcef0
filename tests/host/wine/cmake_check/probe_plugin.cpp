// Stands in for the print support plugin: a module library, loaded at run time.

extern "C" __declspec(dllexport) int corvelProbePluginMarker()
{
    return 7;
}
