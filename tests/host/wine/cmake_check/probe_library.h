// Stands in for the application library (corvel_app.dll) in the install check.
#pragma once

#ifdef corvel_app_EXPORTS
#define CORVEL_PROBE_API __declspec(dllexport)
#else
#define CORVEL_PROBE_API __declspec(dllimport)
#endif

// The value the probe expects back, so a call that reached some other DLL shows.
inline constexpr int kProbeLibraryMarker = 0x1C0FFEE;

extern "C" CORVEL_PROBE_API int corvelProbeLibraryMarker();
