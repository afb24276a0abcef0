#pragma once

class QQmlEngine;

namespace corvel::ui {

class Store;

// Everything the program sets up around its QML engine, in one place, so that the
// program, its tests, the screenshot tool, the soak run and the benchmarks all run
// the same wiring.

// Once per process, after the application object exists and before any QML is
// loaded: the program's style (Material) and its additions to accessibility.
void prepareProcess();

// One engine as the program runs it: the application module is found in the
// resources, nothing is fetched from the network, and `store` is its Store
// singleton. An engine given no store makes a deployment store of its own on first
// use (for tests that load a view without one).
void prepareEngine(QQmlEngine& engine, Store* store);

}  // namespace corvel::ui
