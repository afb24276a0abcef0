pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

// The title of a screen, section, card or dialog. Its level picks the size and weight
// from the type scale, and assistive technology announces it as a heading:
//   1 screen title, 2 section, 3 card or panel, 4 group within a card, 5 small group.
AppText {
    property int level: 1
    font.pixelSize: level <= 1 ? Theme.fontDisplay
                  : level === 2 ? Theme.fontHeading
                  : level === 3 ? Theme.fontTitle
                  : level === 4 ? Theme.fontSubtitle
                  : Theme.fontBodyLarge
    font.weight: level === 2 ? Font.Bold : Font.ExtraBold
    Accessible.role: Accessible.Heading
}
