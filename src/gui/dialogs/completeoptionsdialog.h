#pragma once
// "Options for HTML Complete": which summaries and pictures the complete report adds after its
// grouped tables. Made at start; its check marks are stored when the program ends.

#include "session/completechoice.h"
#include "settings/folders.h"

#include <QDialog>

namespace skyledger {

class CheckListBox;

class CompleteOptionsDialog : public QDialog {
    Q_OBJECT

public:
    CompleteOptionsDialog(const Folders& folders, QWidget* parent = nullptr);
    ~CompleteOptionsDialog() override;

    CompleteChoice choice() const;

private:
    // Declared in creation order: the control-state store reads them in this order.
    Folders m_folders;
    CheckListBox* m_sections;
    CheckListBox* m_pictures;
};

} // namespace skyledger
