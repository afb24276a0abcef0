pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Three ways to put the booking website online.
AppDialog {
    id: dialog
    title: "How to Publish Your Custom Booking Site"
    bodyWidth: 550
    onConfirmed: close()

    IntegrationDialogModel {
        id: texts
    }

    Repeater {
        model: [
            { heading: texts.guideStandaloneHeading, body: "Upload all files from the `booking-site/` folder directly to your hosting cPanel public_html or Hostinger sub-domain directory. Guests can visit your custom branded site directly." },
            { heading: "2. Embed inside existing WordPress / Wix site:", body: "Create a new page called \"/book\" in WordPress, add a Custom HTML block, and paste the iFrame embed snippet provided in the \"Publish & Embed Code\" tab." },
            { heading: "3. Styling & Personalization:", body: "You can customize the HTML/CSS with your logo, fonts, hero background photos, and brand color palette without altering the underlying PMS connection." }
        ]
        delegate: ColumnLayout {
            id: pair
            required property var modelData
            Layout.fillWidth: true
            spacing: Theme.spaceXs
            Heading {
                level: 5
                Layout.fillWidth: true
                text: pair.modelData.heading
                color: Theme.dialogTitle
                wrapMode: Text.Wrap
            }
            AppText {
                Layout.fillWidth: true
                text: pair.modelData.body
                font.pixelSize: Theme.fontBody
                lineHeight: 1.4
                color: Theme.dialogBody
                wrapMode: Text.Wrap
            }
        }
    }

    footerItems: [
        FilledButton {
            objectName: "guideUnderstoodButton"
            text: "Understood"
            fillColor: Theme.accent
            textColor: Theme.onAccent
            onClicked: dialog.close()
        }
    ]
}
