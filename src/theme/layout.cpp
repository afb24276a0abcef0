/*
 * Turns widths into layout choices without state; the breakpoint tests are strict, so a width of
 * exactly 1100 still gets two key-figure columns.
 */
#include "theme/layout.h"

#include <cmath>

namespace corvel::theme {

int kpiColumnCount(double width)
{
    if (width > 1100)
        return 4;
    if (width > 650)
        return 2;
    return 1;
}

bool bookingsBesideBreakdown(double width)
{
    return width > 900;
}

bool railExtended(double windowWidth)
{
    return windowWidth > 1200;
}

bool tapeChartHeaderStacked(double width)
{
    return width <= 1000;
}

int bannerColumnCount(double width)
{
    return width > 760 ? 2 : 1;
}

bool actionsBelowTitle(double bodyWidth, double actionsWidth)
{
    return bodyWidth < 260 + actionsWidth;
}

int tileColumnCount(double width, double maxTile, double spacing)
{
    // Written as negations so that NaN is caught too, before the conversion to int.
    if (!(width > 0) || !(maxTile > 0))
        return 1;
    // The fewest columns whose tiles stay within maxTile: n*max + (n-1)*spacing >= width.
    const int n = static_cast<int>(std::ceil((width + spacing) / (maxTile + spacing)));
    // Width 1000, maxTile 300 and spacing 20 give ceil(1020 / 320) = 4 columns of 235; three would
    // be 320 wide.
    return n < 1 ? 1 : n;
}

}  // namespace corvel::theme
