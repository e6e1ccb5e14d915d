#pragma once
// "HTML Table Coloring Options": how the table view and HTML tables colour their rows.

#include "record/fields.h"
#include "settings/tablecolors.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace skyledger {

class ColorButton;
class RadioGroup;

class Thtmlparameterform : public QDialog {
    Q_OBJECT

public:
    Thtmlparameterform(Language language, QWidget* parent = nullptr);
    void done(int result) override;

signals:
    void colorsChanged();

private:
    void showModeControls();
    void takeValuesOver();
    void colcolorClick();

    RadioGroup* m_wahl;
    ColorButton* m_colorone;
    ColorButton* m_colortwo;
    ColorButton* m_headercol;
    ColorButton* m_errorColor;
    ColorButton* m_colcolor;
    QListWidget* m_liste;
    QLineEdit* m_rand;
};

} // namespace skyledger
