pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import CorvelPms

// Data table that scrolls sideways when narrower than its columns. The header row
// sits outside the list, above it; rows are a virtualized ListView. Columns are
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

    Flickable {
        id: sideways
        anchors.fill: parent
        contentWidth: table.tableWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: ScrollBar { policy: table.tableWidth > table.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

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
                        width: table.columnWidths[index]
                        height: table.headerHeight
                        rightPadding: 12
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: modelData.alignRight ? Text.AlignRight : Text.AlignLeft
                        text: modelData.title
                        font.pixelSize: 13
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
            height: sideways.height - table.headerHeight
            clip: true
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: table.accessibleName
        }
    }
}
