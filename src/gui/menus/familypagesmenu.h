#pragma once
// "Launcher Family Stats complete" of the Specials menu.

#include "commandhost.h"

#include <QObject>

namespace skyledger {

class FamilyPagesMenu : public QObject {
    Q_OBJECT

public:
    explicit FamilyPagesMenu(CommandHost& host);

private:
    void familyPages();

    CommandHost& m_host;
};

} // namespace skyledger
