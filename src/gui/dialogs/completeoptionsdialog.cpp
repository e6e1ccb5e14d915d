/*
 * A modal dialog of two check lists, one for report sections and one for pictures, whose marks
 * choice() copies into a CompleteChoice. Item captions come from fixed string-view arrays. Check
 * states are restored when the dialog is built and saved only in the destructor, so closing the
 * dialog stores nothing, and the marks last until the program ends.
 */
#include "dialogs/completeoptionsdialog.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "render/qtext.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

namespace {

// Turns a fixed-size array of captions into a QStringList in the same order, for any N.
template <std::size_t N> QStringList itemsOf(const std::array<std::string_view, N>& items)
{
    QStringList list;
    for (const std::string_view item : items)
        list << fromCp(item);
    return list;
}

} // namespace

CompleteOptionsDialog::CompleteOptionsDialog(const Folders& folders, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_sections(new CheckListBox(this)), m_pictures(new CheckListBox(this))
{
    setObjectName(fromCp(kCompleteOptionsSection));
    setWindowTitle(fromCp(kCompleteOptionsCaption));
    setModal(true);
    m_sections->setObjectName(fromCp(kCompleteSectionsKey.key));
    m_sections->setItems(itemsOf(kCompleteSectionItems), false);
    m_pictures->setObjectName(fromCp(kCompletePicturesKey.key));
    m_pictures->setItems(itemsOf(kCompletePictureItems), false);
    for (CheckListBox* list : {m_sections, m_pictures})
        list->setMinimumHeight(list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth() + 4);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_sections);
    layout->addWidget(m_pictures);
    layout->addWidget(buttons);

    restoreWindowControls(this, objectName(), m_folders.settingsFile());
}

CompleteOptionsDialog::~CompleteOptionsDialog()
{
    saveWindowControls(this, objectName(), m_folders.settingsFile());
}

CompleteChoice CompleteOptionsDialog::choice() const
{
    CompleteChoice c;
    // Both loops run over the sizes of CompleteChoice's arrays, not the list counts, so those
    // arrays and the caption arrays must have the same length.
    for (std::size_t i = 0; i < c.sections.size(); ++i)
        c.sections[i] = m_sections->isItemChecked(static_cast<int>(i));
    for (std::size_t i = 0; i < c.pictures.size(); ++i)
        c.pictures[i] = m_pictures->isItemChecked(static_cast<int>(i));
    return c;
}

} // namespace skyledger
