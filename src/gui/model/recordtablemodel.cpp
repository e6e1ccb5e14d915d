/*
 * Shows a shared snapshot of launch records as a table with a fixed number of columns. When the
 * snapshot is null or empty, it shows one placeholder row of N/A cells. Texts and colours are
 * computed on each request from the record and the referenced TableColors. The only cached value
 * is the sweep colour step, which depends on the row count, so it is recomputed at every reset and
 * every colour change. The foreground follows the background, so coloured cells get black text.
 */
#include "model/recordtablemodel.h"

#include "render/qtext.h"

#include <QColor>
#include <QFont>

namespace skyledger {

RecordTableModel::RecordTableModel(TableColors& colors, QObject* parent) : QAbstractTableModel(parent), m_colors(colors)
{
}

void RecordTableModel::setRecords(TableSnapshot records)
{
    beginResetModel();
    m_records = std::move(records);
    // The step depends on rowCount, so it must be computed after the new records are stored and
    // before the reset ends.
    updateSweepStep();
    endResetModel();
}

void RecordTableModel::setLanguage(Language language)
{
    m_language = language;
    // Only the headings depend on the language, so no cell change is signalled.
    emit headerDataChanged(Qt::Horizontal, 0, kTableColumns - 1);
}

void RecordTableModel::updateSweepStep()
{
    if (m_colors.mode == ColoringMode::Sweep)
        m_sweepStep = colorStep(m_colors.second, m_colors.first, rowCount() - 1, m_colors);
}

void RecordTableModel::colorsChanged()
{
    updateSweepStep();
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kTableColumns - 1), {Qt::BackgroundRole});
    emit headerDataChanged(Qt::Horizontal, 0, kTableColumns - 1);
}

int RecordTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // A null or empty snapshot still yields one row, so the view shows the N/A line.
    return isEmptyTable() ? 1 : static_cast<int>(m_records->size());
}

int RecordTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kTableColumns;
}

QString RecordTableModel::cellText(int row, int column) const
{
    if (isEmptyTable())
        return QStringLiteral("N/A");
    // Cell texts are decoded as UTF-8, while headings are converted from the code page.
    return fromUtf8(fieldText(fieldAt(column), (*m_records)[static_cast<std::size_t>(row)]));
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return cellText(index.row(), index.column());
    case Qt::BackgroundRole: {
        // The placeholder row is coloured as if its year were "N/A".
        const std::string year =
            isEmptyTable() ? std::string("N/A") : (*m_records)[static_cast<std::size_t>(index.row())].year.str();
        // The colour rule counts rows from 1, so view row 0 is passed as 1.
        const auto color = tableCellColor(m_colors, m_sweepStep, index.row() + 1, fieldAt(index.column()), year);
        return color ? QVariant(toQColor(*color)) : QVariant();
    }
    case Qt::ForegroundRole: {
        // The method asks its own data for the background. Any cell that gets a colour gets black
        // text, and uncoloured cells keep the theme's text colour.
        if (data(index, Qt::BackgroundRole).isValid())
            return QColor(Qt::black); // the colours are light; dark themes must not paint white on them
        return {};
    }
    default: return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    switch (role) {
    case Qt::DisplayRole: return fromCp(fieldHeading(fieldAt(section), m_language));
    case Qt::BackgroundRole: return toQColor(m_colors.header);
    case Qt::ForegroundRole: return QColor(Qt::black);
    case Qt::FontRole: {
        QFont font;
        font.setBold(true);
        return font;
    }
    default: return {};
    }
}

} // namespace skyledger
