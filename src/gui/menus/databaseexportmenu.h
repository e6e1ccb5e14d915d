#pragma once
// The database exports of the File menu: the SQL script and the SQLite file of the full table,
// the spreadsheet and the grid page of what the table view holds.

#include "commandhost.h"

#include <QObject>

namespace skyledger {

class DatabaseExportMenu : public QObject {
    Q_OBJECT

public:
    explicit DatabaseExportMenu(CommandHost& host);

private:
    void exportAsSql();
    void exportAsSqlite();
    void exportAsExcel();
    void exportAsHtml();

    CommandHost& m_host;
};

} // namespace skyledger
