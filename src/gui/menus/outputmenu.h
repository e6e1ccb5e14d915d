#pragma once
// The Export menu and the table pages of the Specials menu: launch tables in HTML and CSV, one page
// per year, and the two orbit tables.

#include "commandhost.h"

#include <QObject>

namespace skyledger {

class OutputMenu : public QObject {
    Q_OBJECT

public:
    explicit OutputMenu(CommandHost& host);

    void tableInHtml();
    void tableGroupedInHtml();

private:
    void selectedPartAsHtml();
    void payloadsPerLauncher();
    void tableInCsv();
    void selectedPartAsCsv();
    void yearPages();
    void orbitTable(bool reentered);

    CommandHost& m_host;
};

} // namespace skyledger
