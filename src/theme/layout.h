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

// The navigation rail shows its labels in a window wider than 1200.
bool railExtended(double windowWidth);
// The tape chart's header puts its filter chips under the title at 1000 and below.
bool tapeChartHeaderStacked(double width);
// The dashboard's banner stands its two halves side by side above 760.
int bannerColumnCount(double width);

// A screen's header puts its actions under the title when, beside them, the title's
// column would be narrower than 260 (its longest word whole).
bool actionsBelowTitle(double bodyWidth, double actionsWidth);

// Columns of a grid of tiles at most `maxTile` wide with `spacing` between them.
int tileColumnCount(double width, double maxTile, double spacing);

}  // namespace corvel::theme
