#pragma once
// The statistics reports: "Date Statistics in HTML", "Section Statistiks" and "Time between
// Failures" of "Specials"; "Min/Max by Field/Date", "By Orbital Parameters", "Complete ..." and
// "Two-Dimensional Summary ..." of "&Summary in HTML".

#include "commandhost.h"

#include <QObject>

#include <optional>

namespace skyledger {

struct SummaryChoice;

class StatisticsMenu : public QObject {
    Q_OBJECT

public:
    explicit StatisticsMenu(CommandHost& host);

private:
    void dateStatistics();
    void complete();
    void minMax();
    void twoDimensional();
    void orbitClasses();
    void sections();
    void failures();
    // The summary field dialog under `caption`; the choice when confirmed with a usable field.
    std::optional<SummaryChoice> askField(const QString& caption, bool noSuccessRow, const QString& missing);

    CommandHost& m_host;
};

} // namespace skyledger
