#pragma once
// The menus "&Summary in HTML", "Summary in CSV" and "&Charts": the summaries by date as pages,
// CSV files and charts.

#include "commandhost.h"
#include "report/datesummarypages.h"

#include <QObject>

#include <memory>
#include <optional>

class QInputDialog;
class QWidget;

namespace skyledger {

// "Difference Local Time to GMT", its explanation wrapped to a sensible width.
std::unique_ptr<QInputDialog> createGmtDifferenceDialog(QWidget* parent);

class SummaryMenu : public QObject {
    Q_OBJECT

public:
    explicit SummaryMenu(CommandHost& host);

private:
    void dateSummaryHtml(DateChart page);
    void dateSummaryCsv(DateChart period);
    void dateChart(DateChart chart);
    std::optional<double> askGmtDifference();

    CommandHost& m_host;
};

} // namespace skyledger
