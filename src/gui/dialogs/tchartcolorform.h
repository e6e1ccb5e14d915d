#pragma once
// "Chart Settings": chart size, fonts, the nine role colours and the chart flags. Created at
// program start, it puts the stored settings in force at once; shown without waiting.

#include "chart/chartsettings.h"

#include <QDialog>

class QCheckBox;
class QFontComboBox;
class QListWidget;
class QSpinBox;

namespace skyledger {

class ColorList;

class Tchartcolorform : public QDialog {
    Q_OBJECT

public:
    explicit Tchartcolorform(QWidget* parent = nullptr);
    ~Tchartcolorform() override;

    // Copies the dialog into the run's chart settings (CurrentChartRun().settings).
    void Updatesettings();
    // Closing by any button or the close box keeps the role colour shown, stores the dialog and
    // the "Chartfarben" section, and puts the settings in force.
    void done(int result) override;

private:
    void Chartfarbenclick(int role);
    void allFontsLikeTitle();

    QListWidget* m_chartfarben;
    ColorList* m_farben;
    QSpinBox* m_breite;
    QSpinBox* m_hoehe;
    QSpinBox* m_titlesize;
    QSpinBox* m_labelsfontsize;
    QSpinBox* m_legendsize;
    QFontComboBox* m_titelfont;
    QFontComboBox* m_labelfontname;
    QFontComboBox* m_legendfontname;
    QCheckBox* m_legendvisible;
    QCheckBox* m_gray;
    QCheckBox* m_muster;
    QCheckBox* m_transparent;
    QCheckBox* m_resizeimages;
    ChartColors m_farbarray = kDefaultChartColorTable;
    int m_old = -1;
};

} // namespace skyledger
