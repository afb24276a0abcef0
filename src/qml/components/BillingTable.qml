pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import CorvelPms

// Data table that scrolls sideways when narrower than its columns. The header row
// sits outside the list, above it. The table is as tall as its rows (implicitHeight):
// it scrolls vertically with the page around it, never on its own. Columns are
// [{title, width, alignRight}]; `flexColumn` takes the width left over.
Item {
    id: table
    property var columns: []
    property int flexColumn: 0
    property alias model: list.model
    property alias delegate: list.delegate
    property alias listView: list
    property string accessibleName
    readonly property int sidePadding: 16
    readonly property int headerHeight: 44

    readonly property real fixedWidth: {
        let sum = 0
        for (let i = 0; i < columns.length; ++i)
            sum += columns[i].width
        return sum
    }
    readonly property real tableWidth: Math.max(width, fixedWidth + 2 * sidePadding)
    // Width of each column once the spare width went to the flexible one.
    readonly property var columnWidths: {
        const spare = tableWidth - 2 * sidePadding - fixedWidth
        const widths = []
        for (let i = 0; i < columns.length; ++i)
            widths.push(columns[i].width + (i === flexColumn ? spare : 0))
        return widths
    }

    clip: true
    implicitHeight: headerHeight + list.contentHeight
                    + (sidewaysBar.visible ? sidewaysBar.height : 0)

    Flickable {
        id: sideways
        anchors.fill: parent
        contentWidth: table.tableWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: ScrollBar {
            id: sidewaysBar
            visible: table.tableWidth > table.width
            policy: visible ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Rectangle {
            width: table.tableWidth
            height: table.headerHeight
            color: Theme.tableHeader
            Row {
                x: table.sidePadding
                height: parent.height
                Repeater {
                    model: table.columns
                    delegate: AppText {
                        required property var modelData
                        required property int index
                        objectName: "columnTitle"
                        width: table.columnWidths[index]
                        height: table.headerHeight
                        rightPadding: 12
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: modelData.alignRight ? Text.AlignRight : Text.AlignLeft
                        text: modelData.title
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.Bold
                        color: Theme.textPrimary
                        elide: Text.ElideRight
                        Accessible.role: Accessible.ColumnHeader
                    }
                }
            }
        }

        ListView {
            id: list
            y: table.headerHeight
            width: table.tableWidth
            height: contentHeight
            interactive: false
            Accessible.role: Accessible.List
            Accessible.name: table.accessibleName
        }
    }
}
