/*
 * Declares the labels of the fixed report words and the lookup that gives each label's text in a
 * language.
 */
#pragma once
// The fixed words of the reports in English and German (CP1252).

#include "record/fields.h"

#include <string_view>

namespace skyledger {

// Each enumerator's position is its row in the label table, so a new entry must be added there at
// the same place.
enum class Label {
    AllItems,
    Success,
    Payloads,
    LaunchSuccessPercent,
    Years,
    SumSuccessPercent,
    Failures,
    UsagePeriod,
    AverageDaysBetweenLaunches,
    DaysBetweenLaunches,
    Days,
    Launch,
    ContinuesSuccesses,
    ContinuesFailures,
    MoreYearsAverage,
    OnlyLaunches,
    PayloadsPerLaunch,
    Count,
    TimeInOrbit,
    Perigee,
    Apogee,
    Inclination,
    Summary,
    PreviousYear,
    FollowYear,
    YearIndex,
    Average,
    Active,
    Summ,
};

std::string_view reportLabel(Label label, Language language);

} // namespace skyledger
