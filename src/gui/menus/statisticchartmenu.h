#pragma once
// The orbit, success, interval and comparison charts of the "&Charts" menu.

#include "commandhost.h"

#include <QObject>

namespace skyledger {

struct SuccessChartOptions;

class StatisticChartMenu : public QObject {
    Q_OBJECT

public:
    explicit StatisticChartMenu(CommandHost& host);

private:
    void orbitClasses();
    void orbitXY();
    // The titles dialog with the field of `titleBit`, then the chart.
    void successChart(int titleBit, CommandResult (*command)(Session&, const SuccessChartOptions&, OutputServices&));
    void daysBetweenLaunches();
    void compare(bool success);

    CommandHost& m_host;
};

} // namespace skyledger
