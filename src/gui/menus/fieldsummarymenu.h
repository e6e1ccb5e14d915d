#pragma once
// The summaries by field in the menus "&Summary in HTML", "Summary in CSV" and "&Charts": pages,
// CSV files and charts of the launches per value of a field.

#include "commandhost.h"
#include "session/fieldcommands.h"

#include <QObject>

#include <optional>

namespace skyledger {

class FieldSummaryMenu : public QObject {
    Q_OBJECT

public:
    explicit FieldSummaryMenu(CommandHost& host);

private:
    // Which controls of the summary field dialog a command shows.
    struct FieldDialogControls {
        bool noSuccessRow = false;
        bool sort = true;
        bool newest = true;
        // The field of the selection dialog: always, or when none is highlighted.
        enum class Preselect { No, Always, WhenNone } preselect = Preselect::No;
    };
    // The summary field dialog; the choice when confirmed with a field the command accepts,
    // else nothing (`message` shown when the field is missing).
    std::optional<SummaryChoice> askField(const FieldDialogControls& controls, bool successFieldToo,
                                          const QString& message);

    void fieldPage(FieldPage page);
    void fieldCsv(FieldCsv kind);
    void chartByField();
    void chartByFieldAndDate();
    void chartPayloadsPerField();
    void chartSuccessOverFields();
    void chartTwoDimensional();
    void runChart(FieldChartOptions options, int titleBits);

    CommandHost& m_host;
};

} // namespace skyledger
