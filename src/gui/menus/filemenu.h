#pragma once
// The File and Help menus: reading a launch log, record files, the extended text export, help.

#include "commandhost.h"

#include <QObject>

namespace skyledger {

class FileMenu : public QObject {
    Q_OBJECT

public:
    explicit FileMenu(CommandHost& host);

private:
    void openTextFile();
    void saveData();
    void loadData();
    void exportExtended();
    void openHelp();
    void showAbout();

    CommandHost& m_host;
};

} // namespace skyledger
