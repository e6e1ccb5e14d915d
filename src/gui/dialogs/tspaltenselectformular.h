#pragma once
// "Visible Columns": one check per column heading, kept in the section "Spalten".

#include "record/fields.h"

#include <QDialog>

namespace skyledger {

class CheckListBox;

class TSpaltenselectFormular : public QDialog {
    Q_OBJECT

public:
    TSpaltenselectFormular(Language language, QWidget* parent = nullptr);
    ~TSpaltenselectFormular() override;

    bool isVisibleColumn(int fieldId) const;

private:
    CheckListBox* m_liste;
};

} // namespace skyledger
