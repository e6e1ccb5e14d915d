#pragma once
// The table view's model: a thin adapter over the shown launch records. Cell texts are made
// when asked for, colours are worked out when a cell is drawn.

#include "record/fields.h"
#include "settings/tablecolors.h"

#include <QAbstractTableModel>

namespace skyledger {

class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit RecordTableModel(QObject* parent = nullptr);

    // The array must outlive its showing; the model keeps a pointer, no copy.
    void setRecords(const LaunchTable* records);
    const LaunchTable* records() const { return m_records; }
    void setLanguage(Language language);
    // Colour settings changed: repaint without refilling.
    void colorsChanged();

    bool isEmptyTable() const { return !m_records || m_records->empty(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The cell text as the view shows it ("N/A" for the empty table).
    QString cellText(int row, int column) const;

private:
    void updateSweepStep();

    const LaunchTable* m_records = nullptr;
    Language m_language = Language::English;
    Color m_sweepStep = 0;
};

} // namespace skyledger
