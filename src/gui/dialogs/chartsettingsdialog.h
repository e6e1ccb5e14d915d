#pragma once
// "Chart Settings": chart size, fonts, the nine role colours and the chart flags. Created at
// program start, it puts the stored settings in force at once; shown without waiting.

#include "settings/folders.h"
#include "chart/chartsettings.h"

#include <QDialog>

class QCheckBox;
class QFontComboBox;
class QListWidget;
class QSpinBox;

namespace skyledger {

class ColorList;

class ChartSettingsDialog : public QDialog {
    Q_OBJECT

public:
    ChartSettingsDialog(const Folders& folders, ChartSettings& chart, QWidget* parent = nullptr);
    ~ChartSettingsDialog() override;

    // Copies the dialog into the run's chart settings.
    void applySettings();
    // Closing by any button or the close box keeps the role colour shown, stores the dialog and
    // the "Chartfarben" section, and puts the settings in force.
    void done(int result) override;

private:
    void roleChosen(int role);
    void allFontsLikeTitle();

    Folders m_folders;
    ChartSettings& m_chart;
    QListWidget* m_roles;
    ColorList* m_roleColor;
    QSpinBox* m_width;
    QSpinBox* m_height;
    QSpinBox* m_titleFontSize;
    QSpinBox* m_labelFontSize;
    QSpinBox* m_legendFontSize;
    QFontComboBox* m_titleFont;
    QFontComboBox* m_labelFont;
    QFontComboBox* m_legendFont;
    QCheckBox* m_legendVisible;
    QCheckBox* m_grayLevels;
    QCheckBox* m_patterns;
    QCheckBox* m_transparent;
    QCheckBox* m_resizeImages;
    ChartColors m_roleColors = kDefaultChartColorTable;
    int m_old = -1;
};

} // namespace skyledger
