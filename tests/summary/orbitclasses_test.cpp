/*
 * Tests for class diagrams and XY points over orbit parameters: counting records into equal-width
 * classes between a minimum and a maximum, label decimals and titles per parameter, bounds given
 * by the dialog, leaving out records without a known orbit or a finite value, refusing too few
 * records, and reading the chart dialog's settings. The helper orbiting builds a successful record
 * with a perigee, an apogee, an orbit text "P x A x 51.6", a period text and an inclination of
 * 51.6. The helper perigees builds one such record per perigee, each with an apogee 100 higher.
 */
#include "base/errors.h"
#include "summary/orbitclasses.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

namespace {

LaunchRecord orbiting(int perigee, int apogee, const char* period = "  96.2 ")
{
    LaunchRecord r;
    r.perigee = perigee;
    r.apogee = apogee;
    // For example, 200 and 300 give "200 x 300 x 51.6". The test at the "x 9999" text and the
    // empty text shows that both count as an unknown orbit.
    r.orbit = std::to_string(perigee) + " x " + std::to_string(apogee) + " x 51.6";
    r.period = period;
    r.inclination = 51.6;
    r.success = true;
    return r;
}

LaunchTable perigees(std::initializer_list<int> values)
{
    LaunchTable t;
    for (const int p : values)
        t.push_back(orbiting(p, p + 100));
    return t;
}

std::vector<std::int32_t> counts(const OrbitClasses& c)
{
    std::vector<std::int32_t> out;
    for (const OrbitClass& k : c.classes)
        out.push_back(k.count);
    return out;
}

} // namespace

TEST(OrbitClassCount, PerigeesFrom200To1200InTenClassesOfWidth100)
{
    // A minimum and maximum of 0 and 0 take the range from the records: (1200-200)/10 = 100 wide.
    // So 200, 250 and 299 fall in class 0, 300 falls in class 1, and 1100, 1199 and 1200 fall in
    // class 9.
    const OrbitClasses c =
        orbitClassCount(perigees({200, 250, 299, 300, 1100, 1199, 1200}), 10, OrbitParameter::Perigee, 0, 0);
    EXPECT_EQ(c.subtitle, "Class Diagram over Perigee");
    EXPECT_EQ(c.axisTitle, "[km]");
    ASSERT_EQ(c.classes.size(), 10u);
    EXPECT_EQ(c.classes[0].label, "200-300");
    EXPECT_EQ(c.classes[0].lower, 200);
    EXPECT_EQ(c.classes[1].label, "300-400");
    EXPECT_EQ(c.classes[9].label, "1100-1200");
    // 1200, the highest value, counts in the last class.
    EXPECT_EQ(counts(c), (std::vector<std::int32_t>{3, 1, 0, 0, 0, 0, 0, 0, 0, 3}));
}

TEST(OrbitClassCount, LabelDecimalsAndTextsByParameter)
{
    // The values derived from these two records set the first class. The eccentricity
    // (A-P)/(A+P+12756) gives 0.0150 and 0.0498, so a width of 0.0174 and the label "0.015-0.032"
    // with three decimals. The periods 88.25 and 105.5 give a width of 8.625 and one decimal. The
    // semi-major axis as (P+A)/2 gives 300 and 650, so the classes are 175 wide. Both inclinations
    // are 51.6, which prints as 52 with no decimals.
    const LaunchTable t = {orbiting(200, 400, "  88.25"), orbiting(300, 1000, " 105.5 ")};
    struct Case {
        OrbitParameter parameter;
        const char* firstLabel;
        const char* subtitle;
        const char* axisTitle;
    };
    const Case cases[] = {
        {OrbitParameter::Eccentricity, "0.015-0.032", "Class Diagram over Excentricity", ""},
        {OrbitParameter::Period, "88.2-96.9", "Class Diagram over Period", "[Min]"},
        {OrbitParameter::SemiMajorAxis, "300-475", "Class Diagram over Semi Major Axis", "[km]"},
        {OrbitParameter::Inclination, "52-52", "Class Diagram over Inklination", "[\xB0]"},
    };
    for (const Case& c : cases) {
        const OrbitClasses classes = orbitClassCount(t, 2, c.parameter, 0, 0);
        ASSERT_EQ(classes.classes.size(), 2u);
        EXPECT_EQ(classes.classes[0].label, c.firstLabel) << static_cast<int>(c.parameter);
        EXPECT_EQ(classes.subtitle, c.subtitle);
        EXPECT_EQ(classes.axisTitle, c.axisTitle);
    }
}

TEST(OrbitClassCount, EqualValuesAllFallInTheLastClass)
{
    // A range of width zero puts every record in the last class, and each label repeats the one
    // value.
    const OrbitClasses c = orbitClassCount(perigees({500, 500, 500}), 4, OrbitParameter::Perigee, 0, 0);
    EXPECT_EQ(counts(c), (std::vector<std::int32_t>{0, 0, 0, 3}));
    EXPECT_EQ(c.classes[0].label, "500-500");
}

TEST(OrbitClassCount, BoundsFromTheDialogLimitTheClassesAndWhatIsCounted)
{
    const LaunchTable t = perigees({100, 200, 299, 300, 400, 401});
    // With dialog bounds 200..400, the classes are 100 wide and records outside the bounds are not
    // counted. So 100 and 401 drop out, 200 and 299 go to class 0, and 300 and 400 go to class 1.
    const OrbitClasses c = orbitClassCount(t, 2, OrbitParameter::Perigee, 200, 400);
    EXPECT_EQ(c.classes[0].label, "200-300");
    EXPECT_EQ(c.classes[1].label, "300-400");
    EXPECT_EQ(counts(c), (std::vector<std::int32_t>{2, 2}));
    // Minimum not below maximum: the range comes from the records.
    EXPECT_EQ(orbitClassCount(t, 2, OrbitParameter::Perigee, 400, 200).classes[0].label, "100-250");
}

TEST(OrbitClassCount, OnlyRecordsWithAKnownOrbitTakePart)
{
    LaunchTable t = perigees({200, 400});
    LaunchRecord unknown = orbiting(9999, 9999);
    unknown.orbit = "x 9999";
    t.push_back(unknown);
    unknown.orbit = "";
    t.push_back(unknown);
    // Two of the four records have an orbit text that reads as known.
    EXPECT_EQ(countKnownOrbits(t), 2u);
    EXPECT_EQ(counts(orbitClassCount(t, 2, OrbitParameter::Perigee, 0, 0)), (std::vector<std::int32_t>{1, 1}));
    // Nothing takes part and no bounds: no classes rather than classes around a made-up value.
    EXPECT_TRUE(orbitClassCount({unknown}, 3, OrbitParameter::Perigee, 0, 0).classes.empty());
    // Given bounds make classes even when no record takes part; they just stay empty.
    EXPECT_EQ(counts(orbitClassCount({unknown}, 2, OrbitParameter::Perigee, 0, 10)), (std::vector<std::int32_t>{0, 0}));
}

TEST(OrbitClassCount, PeriodsThatReadAsNoFiniteNumberCountNowhere)
{
    const LaunchTable t = {orbiting(200, 300, "  90.5 "), orbiting(200, 300, "    nan"), orbiting(200, 300, "    inf"),
                           orbiting(200, 300, "  100.5")};
    // The "nan" and "inf" periods are skipped, so the range comes from 90.5 and 100.5 and the
    // width is 5. The XY points below drop the same two records.
    const OrbitClasses c = orbitClassCount(t, 2, OrbitParameter::Period, 0, 0);
    EXPECT_EQ(c.classes[0].label, "90.5-95.5");
    EXPECT_EQ(counts(c), (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(orbitPoints(t, OrbitParameter::Perigee, OrbitParameter::Period).size(), 2u);
}

TEST(OrbitClassCount, RefusesTooFewRecordsAndClassNumbersBelowOne)
{
    LaunchTable t = perigees({200, 300});
    // A default record has no known orbit, so the table holds two usable entries, not three.
    t.push_back(LaunchRecord{}); // no orbit: does not count
    EXPECT_THROW(orbitClassCount(t, 0, OrbitParameter::Perigee, 0, 0), Error);
    EXPECT_NO_THROW(checkEnoughForClasses(t, 2));
    try {
        checkEnoughForClasses(t, 3);
        FAIL() << "three classes from two records";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "2 Entries are too less for 3 classes");
    }
    // A class count of zero, and an empty table, are refused as well.
    EXPECT_THROW(checkEnoughForClasses(t, 0), Error);
    EXPECT_THROW(checkEnoughForClasses({}, 1), Error);
}

TEST(OrbitPoints, KeepRealValues)
{
    const LaunchTable t = {orbiting(200, 35786), orbiting(400, 400)};
    const std::vector<OrbitPoint> points = orbitPoints(t, OrbitParameter::Apogee, OrbitParameter::Eccentricity);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x, 35786);
    // The apogee is on x. The eccentricity stays a double: 35586/48742 ≈ 0.73. Equal perigee and
    // apogee give exactly 0.
    EXPECT_DOUBLE_EQ(points[0].y, 35586.0 / (35986.0 + 12756.0)); // 0.73, not cut to 0
    EXPECT_EQ(points[1].y, 0);
    EXPECT_EQ(orbitParameterUnit(OrbitParameter::Inclination), "\xB0");
    EXPECT_EQ(orbitParameterUnit(OrbitParameter::Eccentricity), "");
    EXPECT_EQ(orbitParameterFromIndex(8), std::nullopt);
    EXPECT_EQ(orbitParameterFromIndex(-1), std::nullopt);
    // Indexes 0 to 7 map to a parameter, with 7 being Eccentricity; anything outside that range
    // gives none.
    EXPECT_EQ(orbitParameterFromIndex(7), OrbitParameter::Eccentricity);
}

TEST(OrbitChartChoice, ReadFromTheDialogSections)
{
    test::TempDir dir;
    const fs::path file = dir / "skyledger.ini";
    // Minimum "150.5" reads as a double, and the non-numeric Maximum "x" reads as 0. Selection 3
    // maps to Inclination, XAchse 1 maps to Apogee, and YAchse -1 leaves no y axis.
    writeTextLines(file, {"[OrbitalClassInputform]", "ClassNum=12", "Minimum=150.5", "Maximum=x", "selection=3",
                          "[OrbitXYChartform]", "XAchse=1", "YAchse=-1"});
    OrbitChartChoice choice;
    readSettings(IniFile(file), orbitChartEntries(), choice);
    EXPECT_EQ(choice.classCount, 12);
    EXPECT_EQ(choice.minimum, 150.5);
    EXPECT_EQ(choice.maximum, 0);
    EXPECT_EQ(choice.parameter, OrbitParameter::Inclination);
    EXPECT_EQ(choice.x, OrbitParameter::Apogee);
    EXPECT_EQ(choice.y, std::nullopt);
}
