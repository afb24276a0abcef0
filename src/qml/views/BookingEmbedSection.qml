pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// The embed section of the booking website: the two snippets that carry the key.
ColumnLayout {
    id: section
    required property BookingSiteViewModel viewModel
    spacing: Theme.spaceLg
    IntegrationCodeBox {
        objectName: "iframeBox"
        Layout.fillWidth: true
        title: "Option A: iFrame Embed Code (WordPress / Wix / Squarespace)"
        description: "Paste this snippet directly into any HTML element on your marketing website."
        code: section.viewModel.iframeSnippet
        onCopyRequested: section.viewModel.copyIframeSnippet()
    }
    IntegrationCodeBox {
        objectName: "fetchBox"
        Layout.fillWidth: true
        title: "Option B: Headless Javascript SDK / Fetch API"
        description: "Integrate directly into custom React, Vue, or Next.js web applications."
        code: section.viewModel.fetchSnippet
        onCopyRequested: section.viewModel.copyFetchSnippet()
    }
}
