/*
 * Declares the dialog that edits a caller-owned TableColors through a mode choice, five colour
 * buttons, a field list and a border edit. The dialog overrides done and has a colorsChanged
 * signal. It keeps its mode, take-over and column-colour steps private.
 */
#pragma once
// "HTML Table Coloring Options": how the table view and HTML tables colour their rows.

#include "settings/folders.h"
#include "record/fields.h"
#include "settings/tablecolors.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace skyledger {

class ColorButton;
class RadioGroup;

class TableColorsDialog : public QDialog {
    Q_OBJECT

public:
    TableColorsDialog(const Folders& folders, TableColors& colors, Language language, QWidget* parent = nullptr);
    void done(int result) override;

signals:
    void colorsChanged();

private:
    void showModeControls();
    void takeValuesOver();
    void onChooseColumnColor();

    Folders m_folders;
    // A reference, so the TableColors passed to the constructor must outlive the dialog.
    TableColors& m_colors;
    RadioGroup* m_choice;
    ColorButton* m_firstColor;
    ColorButton* m_secondColor;
    ColorButton* m_headerColor;
    ColorButton* m_errorColor;
    ColorButton* m_columnColor;
    QListWidget* m_fields;
    QLineEdit* m_border;
};

} // namespace skyledger
