#pragma once
// Geometry rules of the chart that need no drawing: tick distances, label thinning, bar slots.

#include <cstddef>
#include <vector>

namespace skyledger {

// The distance between ticks over `span`: the desired increment (a round number when it is 0)
// widened by 1, 2, 5, 10, 20, ... until at most `maxTicks` intervals remain, so labels never
// crowd each other whatever increment a chart asks for.
double tickStep(double span, double desired, int maxTicks);

// Decimals that show every multiple of `step` exactly (at most 6).
int stepDecimals(double step);

// Labels in drawing order, each a box of its extent centred on its pixel position: a label is
// dropped when its box intersects one already kept; the first label always stays. Returns the
// indexes kept.
std::vector<std::size_t> thinLabels(const std::vector<double>& centres, const std::vector<double>& extents);

// The x positions bars stand on: a regular grid through the bars' x values when one fits without
// mostly empty places (so missing years keep their gap), else the distinct values in order.
std::vector<double> barSlots(std::vector<double> xs);

// Where x stands among the slots, in slot units: slot i at i, linear between slots and continued
// with the first and last step beyond them.
double slotPosition(const std::vector<double>& slots, double x);

} // namespace skyledger
