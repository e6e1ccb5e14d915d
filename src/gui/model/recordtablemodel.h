#pragma once
// The table view's model: a thin adapter over the shown launch records. Cell texts are made
// when asked for, colours are worked out when a cell is drawn.

#include "record/fields.h"
#include "session/session.h"
#include "settings/tablecolors.h"

#include <QAbstractTableModel>

namespace skyledger {

class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // `colors` are the run's table colours (the sweep may exchange its two colours).
    explicit RecordTableModel(TableColors& colors, QObject* parent = nullptr);

    // One model reset; the model keeps the table until the next one, so the rows it shows stay
    // whole whatever the session does with its selection meanwhile.
    void setRecords(TableSnapshot records);
    const TableSnapshot& records() const { return m_records; }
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

    TableColors& m_colors;
    TableSnapshot m_records;
    Language m_language = Language::English;
    Color m_sweepStep = 0;
};

} // namespace skyledger
