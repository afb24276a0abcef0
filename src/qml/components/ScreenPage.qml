pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// The page of a screen: inside the screen margins, a header with the title, the line
// under it and the screen's actions at its right, then the screen's content, one item
// under the other. The page scrolls when it is taller than the screen. A screen whose
// own list scrolls (the reservations, the housekeeping board) sets `scrolls: false`:
// the page is then as tall as the screen and the content fills it
// (`Layout.fillHeight: true` on the list).
//
//   ScreenPage {
//       id: page
//       anchors.fill: parent
//       title: "Shopping Mall & Commercial Leases"
//       subtitle: "Retail Boutique Units, ..."
//       actions: FilledButton { text: "Add Store Lease" }
//       RowLayout { Layout.fillWidth: true ... }     // content
//   }
//
// The screen's root keeps what is not on the page: the background, the view-model,
// the dialogs and the focus keepers. A screen without a title (the dashboard's banner,
// the folio's card) gets the page and its margins alone.
Flickable {
    id: page

    property string title
    property string subtitle
    // The title and the subtitle wrap onto more lines, or stay on one and end in "…".
    property bool wraps: true
    property int titleWeight: Font.ExtraBold
    // A title line of the screen's own (the title with a badge) instead of `title`.
    // Read once, when the page is built.
    property Item titleLine: null
    // Between the title line and the subtitle.
    property real subtitleSpacing: Theme.spaceXs
    // Controls at the right of the title (buttons, a row of chips), each one a cell of
    // the header's grid; a hidden one takes no room.
    property alias actions: header.data
    // The actions go under the title instead of beside it: the screen says when it is
    // too narrow for both on one line.
    property bool actionsBelow: false
    // Between the title and the actions under it.
    property real actionsBelowSpacing: Theme.spaceMd
    // false: as tall as the screen, for content that scrolls by itself.
    property bool scrolls: true
    // Between the header and the content, and between the content's items.
    property alias spacing: body.spacing
    readonly property int margin: Theme.spaceXl
    // The width the content is laid out on, inside the margins.
    readonly property real bodyWidth: width - 2 * margin
    default property alias content: body.data

    contentWidth: width
    contentHeight: scrolls ? Math.max(height, body.implicitHeight + 2 * margin) : height
    interactive: scrolls
    clip: scrolls
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        policy: page.scrolls ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    }

    ColumnLayout {
        id: body
        x: page.margin
        y: page.margin
        width: page.bodyWidth
        height: page.scrolls ? implicitHeight : page.height - 2 * page.margin
        spacing: 20

        GridLayout {
            id: header
            visible: page.title !== "" || page.titleLine !== null
            Layout.fillWidth: true
            columns: page.actionsBelow ? 1 : -1
            columnSpacing: Theme.spaceLg
            rowSpacing: page.actionsBelowSpacing

            ColumnLayout {
                id: heading
                Layout.fillWidth: true
                spacing: page.subtitleSpacing
                Heading {
                    objectName: "screenTitle"
                    visible: page.titleLine === null
                    level: 1
                    Layout.fillWidth: true
                    text: page.title
                    font.weight: page.titleWeight
                    wrapMode: page.wraps ? Text.Wrap : Text.NoWrap
                    elide: page.wraps ? Text.ElideNone : Text.ElideRight
                }
                AppText {
                    id: subtitleText
                    objectName: "screenSubtitle"
                    Layout.fillWidth: true
                    text: page.subtitle
                    font.pixelSize: Theme.fontBody
                    color: Theme.textSecondary
                    wrapMode: page.wraps ? Text.Wrap : Text.NoWrap
                    elide: page.wraps ? Text.ElideNone : Text.ElideRight
                }
            }
        }
    }

    // The screen's title line takes the place of the title. A layout places its items
    // in the order of its children: the subtitle is put back after the title line.
    Component.onCompleted: {
        if (!page.titleLine)
            return
        page.titleLine.parent = heading
        subtitleText.parent = null
        subtitleText.parent = heading
    }
}
