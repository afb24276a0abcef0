#pragma once

namespace corvel::ui {

// Accessibility the toolkit does not give on its own. Password fields (text fields
// that declare `a11yMasked: true` and name themselves with `a11yName`) are exposed as
// named password fields whose text reads as bullets: assistive technology hears
// how many characters were typed, never which. Call once, before QML is loaded.
void installAccessibility();

}  // namespace corvel::ui
