pragma ComponentBehavior: Bound
import QtQuick

// The one section of a long screen that its view-model has chosen (a tab, a pill, a
// category tile): only that one is built, and a new choice replaces it. The file comes
// from the view-model, which maps its choice to a file in C++ (`sectionSource`); the
// section takes the view-model as `required property viewModel`.
//
//   SectionLoader {
//       Layout.fillWidth: true
//       viewModel: vm
//       sectionSource: vm.sectionSource
//   }
//
// It calls setSource() with the view-model as an initial property rather than
// switching `sourceComponent`: with `pragma ComponentBehavior: Bound`, Qt 6.4 does not
// build a bound inline component from a loader. What must outlive a switch lives in the
// view-model. A section that asks the screen for something emits a signal, which the
// screen hears through `Connections { target: loader.item as <Section> }`.
Loader {
    id: loader
    required property QtObject viewModel
    // The qrc URL of the chosen section's file.
    required property string sectionSource

    function show() {
        loader.setSource(loader.sectionSource, { viewModel: loader.viewModel })
    }
    // The first section is built once the screen has given both properties; the change
    // that comes while it gives them builds nothing.
    onSectionSourceChanged: {
        if (loader.status !== Loader.Null)
            loader.show()
    }
    Component.onCompleted: show()
}
