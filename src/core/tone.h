#pragma once

// What a piece of data means, as a colour family: a status, a priority, a balance, a
// category. The core and the view-models say which tone a thing has; the theme alone
// decides what each tone looks like in the light and the dark theme.

namespace corvel {

enum class Tone {
    Neutral,  // no particular meaning: grey
    Info,     // in use, in progress: the "occupied" blue
    Success,  // done, paid, free: green
    Warning,  // waiting, owed soon: amber
    Danger,   // needs action, money owed: red
    Teal,     // checked and signed off
    Accent,   // the brand blue
    Violet,   // a third category colour (spa, equity, audited revenue)
    Sky,      // a fourth figure colour (in-house movement)
};

}  // namespace corvel
