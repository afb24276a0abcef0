#pragma once

// How the screens arrange themselves for the width they have: breakpoints and grid
// columns. Qt-free, so the thresholds are tested with the rest of the presentation.

namespace corvel::theme {

// The smallest window in which every control can be reached and every text is whole
// or cut with an ellipsis.
inline constexpr int kMinimumWindowWidth = 800;
inline constexpr int kMinimumWindowHeight = 500;

// Key-figure columns of the dashboard for the width of its grid: 4 above 1100, 2
// above 650, else 1.
int kpiColumnCount(double width);
// The dashboard's bookings and status breakdown stand side by side above 900.
bool bookingsBesideBreakdown(double width);

// Columns of a grid of tiles at most `maxTile` wide with `spacing` between them.
int tileColumnCount(double width, double maxTile, double spacing);

}  // namespace corvel::theme
