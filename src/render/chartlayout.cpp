/*
 * Free numeric helpers for chart axes and bars that share no state. tickStep chooses the tick
 * distance and stepDecimals gives the label precision that distance needs, so the two are used as
 * a pair. barSlots builds an ordered slot list, and slotPosition maps any x value onto that list.
 * None of the helpers draws anything.
 */
#include "render/chartlayout.h"

#include <algorithm>
#include <cmath>

namespace skyledger {

double tickStep(double span, double desired, int maxTicks)
{
    // With no desired increment, the base is the power of ten at or below span/maxTicks. For span
    // 37 and maxTicks 5, 7.4 gives base 1. The loop then tries 1, 2 and 5, which give 37, 18.5 and
    // 7.4 intervals, all too many; 10 gives 3.7 and is returned.
    const double base =
        desired > 0 ? desired : std::pow(10.0, std::floor(std::log10(std::max(span, 1e-12) / std::max(maxTicks, 1))));
    // A zero, negative, NaN or infinite span returns the base at once, because the widening loop
    // below could never end for it.
    if (!(span > 0) || !std::isfinite(span))
        return base;
    maxTicks = std::max(maxTicks, 1);
    for (double decade = 1;; decade *= 10) {
        for (const double m : {1.0, 2.0, 5.0}) {
            const double step = base * m * decade;
            // The tiny tolerance keeps exact fits from being lost to rounding, so span 50 with
            // step 10 and maxTicks 5 stays at step 10.
            if (span / step <= maxTicks + 1e-9)
                return step;
        }
    }
}

int stepDecimals(double step)
{
    for (int d = 0; d < 6; ++d) {
        const double scaled = step * std::pow(10.0, d);
        // The tolerance is relative to the scaled value. For step 0.25, scaling by 1 and 10 leaves
        // fractions, while scaling by 100 gives 25, so the result is 2.
        if (std::abs(scaled - std::round(scaled)) < 1e-9 * std::max(1.0, scaled))
            return d;
    }
    return 6;
}

std::vector<std::size_t> thinLabels(const std::vector<double>& centres, const std::vector<double>& extents)
{
    struct Box {
        long from;
        long to;
    };
    std::vector<Box> kept;
    std::vector<std::size_t> result;
    for (std::size_t i = 0; i < centres.size() && i < extents.size(); ++i) {
        // Boxes are rounded to whole pixels and run from `from` up to but not including `to`. The
        // strict tests below therefore let boxes that only touch at an edge both stay.
        const long w = std::lround(extents[i]);
        const long from = std::lround(centres[i]) - w / 2;
        const Box box{from, from + w};
        const bool overlaps =
            std::any_of(kept.begin(), kept.end(), [&](const Box& k) { return box.from < k.to && k.from < box.to; });
        if (overlaps)
            continue;
        kept.push_back(box);
        result.push_back(i);
    }
    return result;
}

std::vector<double> barSlots(std::vector<double> xs)
{
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    if (xs.size() < 2)
        return xs;
    // The smallest gap between the sorted distinct values becomes the grid step.
    double step = xs[1] - xs[0];
    for (std::size_t i = 2; i < xs.size(); ++i)
        step = std::min(step, xs[i] - xs[i - 1]);
    const double count = std::round((xs.back() - xs.front()) / step) + 1;
    // The grid is refused when it would have more than 3 × values + 10 places. For 2000, 2001 and
    // 2003, the step is 1 and the count is 4, so the grid is 2000 to 2003.
    if (count > 3.0 * static_cast<double>(xs.size()) + 10)
        return xs;
    for (const double x : xs) {
        const double k = (x - xs.front()) / step;
        // Every value must lie on the grid. For 1990, 1992 and 1995, the step is 2 and 1995 falls
        // at k = 2.5, so the distinct values are returned instead.
        if (std::abs(k - std::round(k)) > 1e-6)
            return xs;
    }
    std::vector<double> grid;
    grid.reserve(static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k)
        grid.push_back(xs.front() + step * static_cast<double>(k));
    return grid;
}

double slotPosition(const std::vector<double>& slots, double x)
{
    if (slots.empty())
        return x;
    if (slots.size() == 1)
        return x - slots.front();
    const auto it = std::lower_bound(slots.begin(), slots.end(), x);
    std::size_t hi = static_cast<std::size_t>(it - slots.begin());
    if (hi < slots.size() && slots[hi] == x)
        return static_cast<double>(hi);
    // Clamping makes x before the first slot use the first pair and x past the last slot use the
    // last pair. For slots {0, 10, 20} and x = 25, lower_bound gives 3, the clamp gives 2, and the
    // result is 1 + 15/10 = 2.5.
    hi = std::clamp<std::size_t>(hi, 1, slots.size() - 1);
    const std::size_t lo = hi - 1;
    return static_cast<double>(lo) + (x - slots[lo]) / (slots[hi] - slots[lo]);
}

} // namespace skyledger
