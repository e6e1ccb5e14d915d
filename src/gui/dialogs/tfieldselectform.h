#pragma once
// "Select Field for Summary": the field to group by, how to group, the order and the limits.

#include "record/fields.h"
#include "summary/fieldgroup.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace skyledger {

class RadioGroup;

class Tfieldselectform : public QDialog {
    Q_OBJECT

public:
    Tfieldselectform(Language language, QWidget* parent = nullptr);

    // The commands show or hide these before showing the dialog.
    void setNoSuccessVisible(bool visible);
    void setSortVisible(bool visible);
    void setNewestVisible(bool visible);
    void clearFieldHighlight();

    // The choice as "OK" took it over (also the run's CurrentSummationChoice()).
    const Summwationswahl& choice() const { return CurrentSummationChoice(); }

private:
    void Okbutclick();

    QListWidget* m_liste;
    RadioGroup* m_groupby;
    QLineEdit* m_nchars;
    RadioGroup* m_sort;
    QCheckBox* m_nosuccess;
    QCheckBox* m_newest;
    QSpinBox* m_maxres;
    QSpinBox* m_minres;
};

} // namespace skyledger
