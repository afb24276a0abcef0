pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// The tenant's API key over its card model: a key tile, the title and a line under it,
// and the key in a code field, as bullets until revealed. What the screen declares
// inside follows below the field. Two arrangements:
//  - HeaderActions: "Reveal"/"Hide" and "Regenerate Key" beside the title, a copy icon
//    in the field (the booking website);
//  - FieldActions: an "ACTIVE LIVE" badge beside the title, the reveal icon and a
//    "Copy Key" button in the field (the settings).
Card {
    id: card
    enum Arrangement { HeaderActions, FieldActions }
    required property ApiKeyCardModel keyCard
    property int arrangement: ApiKeyCard.HeaderActions
    property string subtitle
    // "Regenerate Key" was pressed; the screen asks for confirmation first.
    signal regenerateRequested()

    readonly property bool actionsInHeader: arrangement === ApiKeyCard.HeaderActions
    // Where the FieldActions arrangement puts a box of `inner` height in a row `outer`
    // high: in the middle on a whole pixel, from the top when the box is the taller
    // (its Copy Key button is, by its shadow insets). HeaderActions centres with anchors.
    function rowMiddle(outer: real, inner: real): real {
        return Math.round((outer - inner) / 2)
    }

    variant: Card.Panel
    shadow: true
    spacing: actionsInHeader ? Theme.spaceLg : 14

    // Placed with anchors rather than a row layout: the titles wrap, and a row layout
    // that first sees the card at a sliver of its width can keep the tile where that
    // tall first arrangement put it.
    Item {
        objectName: "keyHeader"
        Layout.fillWidth: true
        implicitHeight: Math.max(tile.height, titles.implicitHeight, trailing.implicitHeight)
        Rectangle {
            id: tile
            objectName: "keyTile"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: card.actionsInHeader ? 40 : 38
            height: width
            radius: Theme.radiusLg
            color: Theme.accent
            Icon {
                anchors.centerIn: parent
                name: "vpn_key"
                color: Theme.onAccent
            }
        }
        ColumnLayout {
            id: titles
            anchors.left: tile.right
            anchors.right: trailing.left
            anchors.leftMargin: Theme.spaceMd
            anchors.rightMargin: Theme.spaceMd
            anchors.verticalCenter: card.actionsInHeader ? parent.verticalCenter : undefined
            y: card.rowMiddle(parent.height, height)
            spacing: 2
            Heading {
                level: 4
                Layout.fillWidth: true
                text: "Tenant Public Booking API Key"
                // One line beside the buttons; wrapped where only a badge is beside it.
                wrapMode: card.actionsInHeader ? Text.NoWrap : Text.Wrap
                elide: card.actionsInHeader ? Text.ElideRight : Text.ElideNone
            }
            AppText {
                objectName: card.actionsInHeader ? "prefixLine" : "keySubtitle"
                Layout.fillWidth: true
                text: card.subtitle
                font.pixelSize: card.actionsInHeader ? Theme.fontSmall : Theme.fontCaption
                color: Theme.textSecondary
                wrapMode: card.actionsInHeader ? Text.NoWrap : Text.Wrap
                elide: card.actionsInHeader ? Text.ElideRight : Text.ElideNone
            }
        }
        RowLayout {
            id: trailing
            anchors.right: parent.right
            // The buttons sit in the middle of the title row, the badge at its top.
            anchors.verticalCenter: card.actionsInHeader ? parent.verticalCenter : undefined
            anchors.top: card.actionsInHeader ? undefined : parent.top
            spacing: Theme.spaceMd
            // Only the arrangement's own pieces are built.
            Repeater {
                model: card.actionsInHeader ? 1 : 0
                delegate: OutlinedButton {
                    objectName: "revealButton"
                    text: card.keyCard.revealLabel
                    iconName: card.keyCard.revealIcon
                    textColor: Theme.textSecondary
                    borderColor: "transparent"
                    onClicked: card.keyCard.toggleReveal()
                }
            }
            Repeater {
                model: card.actionsInHeader ? 1 : 0
                delegate: OutlinedButton {
                    objectName: "regenerateButton"
                    text: "Regenerate Key"
                    iconName: "refresh"
                    textColor: Theme.danger.color
                    borderColor: Theme.dangerEdge
                    onClicked: card.regenerateRequested()
                }
            }
            Repeater {
                model: card.actionsInHeader ? 0 : 1
                delegate: AnnouncedBadge {
                    text: "ACTIVE LIVE"
                    iconName: "check_circle"
                    fontSize: Theme.fontMicro
                    textColor: Theme.success.color
                    fillColor: Theme.success.softFill
                    verticalPadding: Theme.spaceXs
                }
            }
        }
    }

    Rectangle {
        objectName: "keyField"
        Layout.fillWidth: true
        implicitHeight: Math.max(keyText.implicitHeight + (card.actionsInHeader ? 24 : 20), 52)
        radius: card.actionsInHeader ? Theme.radiusLg : Theme.radiusMd
        color: card.actionsInHeader ? Theme.codeSurfaceAlt : Theme.codeSurface
        border.color: Theme.codeBorder
        border.width: card.actionsInHeader ? 0 : 1
        TextEdit {
            id: keyText
            objectName: card.actionsInHeader ? "keyText" : "settingsKeyText"
            anchors.left: parent.left
            anchors.right: fieldActions.left
            anchors.leftMargin: card.actionsInHeader ? Theme.spaceLg : 14
            anchors.rightMargin: card.actionsInHeader ? Theme.spaceSm : 6
            anchors.verticalCenter: card.actionsInHeader ? parent.verticalCenter : undefined
            y: card.rowMiddle(Math.max(parent.height, fieldActions.height), height)
            // Masked, this holds only the bullets: selecting and copying it can never
            // yield the key.
            text: card.keyCard.shownKey
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            textFormat: TextEdit.PlainText
            color: Theme.codeText
            selectionColor: Theme.accentSelectionSoft
            selectedTextColor: color
            font.family: Theme.monoFamily
            font.pixelSize: card.actionsInHeader ? Theme.fontBodyLarge : Theme.fontBody
            font.weight: Font.Bold
            font.letterSpacing: card.actionsInHeader ? 0.5 : 0
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        RowLayout {
            id: fieldActions
            anchors.right: parent.right
            anchors.rightMargin: card.actionsInHeader ? 6 : Theme.spaceSm
            anchors.verticalCenter: card.actionsInHeader ? parent.verticalCenter : undefined
            y: card.rowMiddle(Math.max(parent.height, height), height)
            spacing: 6
            Repeater {
                model: card.actionsInHeader ? 1 : 0
                delegate: IconButton {
                    objectName: "copyKeyButton"
                    iconName: "content_copy"
                    iconColor: Theme.accent
                    tooltip: "Copy API Key"
                    onClicked: card.keyCard.copyKey()
                }
            }
            Repeater {
                model: card.actionsInHeader ? 0 : 1
                delegate: IconButton {
                    objectName: "settingsRevealButton"
                    iconName: card.keyCard.revealIcon
                    iconSize: 18
                    iconColor: Theme.textSecondary
                    tooltip: card.keyCard.revealTooltip
                    implicitWidth: 34
                    implicitHeight: 34
                    onClicked: card.keyCard.toggleReveal()
                }
            }
            Repeater {
                model: card.actionsInHeader ? 0 : 1
                delegate: FilledButton {
                    objectName: "settingsCopyKeyButton"
                    text: "Copy Key"
                    iconName: "content_copy"
                    fillColor: Theme.accent
                    textColor: Theme.onAccent
                    font.pixelSize: Theme.fontSmall
                    leftPadding: Theme.spaceMd
                    rightPadding: Theme.spaceMd
                    topPadding: Theme.spaceSm
                    bottomPadding: Theme.spaceSm
                    onClicked: card.keyCard.copyKey()
                }
            }
        }
    }
}
