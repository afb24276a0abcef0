pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// The rail of visible modules; extended with labels above 1200 px, icons only otherwise.
// One stop in the Tab order: Tab lands on the selected entry, Up/Down move between
// entries, Enter or Space opens the focused one.
Rectangle {
    id: rail
    required property ShellModel shellModel
    property bool extended: false
    objectName: "navigationRail"
    implicitWidth: extended ? 256 : 88
    color: Theme.surface

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.gapBlocks
        anchors.bottomMargin: Theme.spaceMd
        spacing: Theme.gapIcon

        RowLayout {
            Layout.leftMargin: rail.extended ? Theme.gapSections : (rail.width - brandMark.width) / 2
            Layout.bottomMargin: Theme.spaceLg
            spacing: Theme.spaceMd
            Rectangle {
                id: brandMark
                width: Theme.iconButtonSize
                height: Theme.iconButtonSize
                radius: Theme.radiusLg
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.accent }
                    GradientStop { position: 1; color: Theme.brandMarkEnd }
                }
                Rectangle {
                    // Soft blue glow under the mark in the light theme.
                    z: -1
                    anchors.fill: parent
                    anchors.topMargin: Theme.spaceXs
                    anchors.bottomMargin: -Theme.spaceXs
                    radius: Theme.radiusXl
                    color: Theme.accentGlow
                }
                Icon {
                    anchors.centerIn: parent
                    name: "hotel"
                    color: Theme.onAccent
                    size: Theme.iconXl
                }
            }
            Column {
                visible: rail.extended
                AppText {
                    text: "Corvel"
                    font.pixelSize: Theme.fontHeading
                    font.weight: Font.Black
                    color: Theme.textPrimary
                }
                AppText {
                    text: "Hospitality Cloud"
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.Bold
                    color: Theme.brandMark
                }
            }
        }

        ListView {
            id: destinations
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.spaceXs
            model: rail.shellModel.visibleModules
            interactive: contentHeight > height
            keyNavigationEnabled: false
            // Compact entries share the rail's height (64 px at most, 44 at least), so
            // every module shows without scrolling; on a very short window the rail
            // scrolls and says so with its scroll bar.
            readonly property real compactEntryHeight:
                count > 0 ? Math.max(44, Math.min(64, Math.floor((height - spacing * (count - 1)) / count)))
                          : 64
            ScrollBar.vertical: ScrollBar {
                id: railBar
                policy: destinations.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                // Shown or hidden at once: the style's fade-out lingers 2.7 s, and the
                // rail lays itself out as the window opens (the bar is on for a moment),
                // so the idle window would draw frames for nothing after start-up.
                transitions: []
                Binding {
                    target: railBar.contentItem
                    property: "opacity"
                    value: railBar.policy === ScrollBar.AlwaysOn ? 1.0 : 0.0
                }
                Binding {
                    target: railBar.background
                    property: "opacity"
                    value: railBar.policy === ScrollBar.AlwaysOn ? 1.0 : 0.0
                }
            }
            currentIndex: rail.shellModel.railIndex
            Accessible.role: Accessible.List
            Accessible.name: "Modules"

            // Moves the keyboard focus to entry `i` without opening it.
            function focusEntry(i) {
                if (i < 0 || i >= count)
                    return
                positionViewAtIndex(i, ListView.Contain)
                const entry = itemAtIndex(i)
                if (!entry)
                    return
                // Focus first: the entry that loses it may then leave the Tab order.
                entry.forceActiveFocus(Qt.TabFocusReason)
                currentIndex = i
            }
            Connections {
                target: rail.shellModel
                // The shown module may change from anywhere: the Tab stop follows it.
                function onShownModuleChanged() {
                    if (!destinations.currentItem || !destinations.currentItem.activeFocus)
                        destinations.currentIndex = rail.shellModel.railIndex
                }
            }

            delegate: ItemDelegate {
                id: entry
                required property string moduleKey
                required text
                required property string iconName
                required property string selectedIconName
                required property string shortcut
                required property int index
                objectName: "railEntry_" + moduleKey
                readonly property bool selected: index === rail.shellModel.railIndex
                width: destinations.width
                height: rail.extended ? 48 : destinations.compactEntryHeight
                focusPolicy: Qt.NoFocus
                activeFocusOnTab: ListView.isCurrentItem
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                Accessible.description: shortcut
                Accessible.selected: selected
                Accessible.focusable: true
                Accessible.onPressAction: clicked()
                onClicked: rail.shellModel.navigateToModule(moduleKey)
                Keys.onUpPressed: destinations.focusEntry(index - 1)
                Keys.onDownPressed: destinations.focusEntry(index + 1)
                Keys.onReturnPressed: (event) => {
                    event.accepted = true
                    if (!event.isAutoRepeat)
                        clicked()
                }
                Keys.onEnterPressed: (event) => {
                    event.accepted = true
                    if (!event.isAutoRepeat)
                        clicked()
                }
                ToolTip.visible: hovered
                ToolTip.delay: rail.extended ? 600 : 0
                ToolTip.text: text
                background: Rectangle {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spaceMd
                    anchors.rightMargin: Theme.spaceMd
                    radius: Theme.radiusXl
                    color: entry.selected ? Theme.accentSelected
                                          : entry.hovered ? Theme.rowHover : "transparent"
                    border.color: Theme.primary
                    border.width: entry.activeFocus ? 2 : 0
                }
                // The ids inside make this part built at once rather than deferred; it shows at once anyway.
                contentItem: Item { // qmllint disable deferred-property-id
                    Icon {
                        id: glyph
                        x: rail.extended ? 16 : (parent.width - width) / 2
                        anchors.verticalCenter: parent.verticalCenter
                        objectName: "railGlyph"
                        // Outlined at rest, the filled form when selected.
                        name: entry.selected ? entry.selectedIconName : entry.iconName
                        outlined: !entry.selected
                        color: entry.selected ? Theme.accent : Theme.textSecondary
                        size: Theme.iconXxl
                    }
                    Text {
                        textFormat: Text.PlainText
                        visible: rail.extended
                        anchors.left: glyph.right
                        anchors.leftMargin: Theme.gapRows
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.text
                        elide: Text.ElideRight
                        color: entry.selected ? Theme.accent : Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.weight: entry.selected ? Font.ExtraBold : Font.DemiBold
                        Accessible.ignored: true
                    }
                }
            }
        }

        IconButton {
            objectName: "railSettingsButton"
            Layout.alignment: rail.extended ? Qt.AlignLeft : Qt.AlignHCenter
            Layout.leftMargin: rail.extended ? 20 : 0
            iconName: "settings"
            iconColor: Theme.textSecondary
            tooltip: "Tenant Settings & API Key"
            shortcut: rail.shellModel.settingsShortcut
            onClicked: rail.shellModel.navigateToModule("settings")
        }
    }
}
