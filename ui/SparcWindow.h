// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "SPARC-Galaxien" window: the 175 galaxies of the SPARC database with their gas,
// stellar disk and bulge, a halo from the profile table or MOND, and the radial acceleration
// relation of the whole catalogue.

#include "GalaxyFit.h"
#include "GalaxyModel.h"
#include "SettingFile.h"
#include "SparcFitPanel.h"
#include "SparcPlot.h"

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class AccelerationView;
class ParameterControl;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QScrollArea;
class QSplitter;
class QStandardItemModel;
class QTabWidget;
class QTreeView;
class RotationCurveView;

template <typename Setting>
class SettingHistory;
struct PrintedLesson;

class SparcWindow : public QWidget {
    Q_OBJECT

public:
    explicit SparcWindow(QWidget* parent = nullptr);
    ~SparcWindow() override;

    // The galaxy shown; nullptr while the filter hides every galaxy.
    const GalaxyData* Galaxy() const { return galaxy_; }
    bool SelectGalaxy(const QString& name);
    // The model the controls describe.
    MassModel Model() const;
    // What a setting file keeps of the window and undo steps through: the galaxy, the model its
    // controls set, the MOND box; and showing it again.
    SparcLesson Lesson() const;
    void ShowLesson(const SparcLesson& lesson);
    // What Ctrl+P prints: the rotation curve and the result table.
    PrintedLesson PrintedPage() const;
    CurveChoice Choice() const;
    // Puts a model into the controls, redrawing once.
    void SetModel(const MassModel& model);

    QLineEdit* Filter() const { return filter_; }
    // Says so in the list when the search finds no galaxy.
    QLabel* NotFound() const { return notFound_; }
    QTreeView* List() const { return list_; }
    QTabWidget* Tabs() const { return tabs_; }
    RotationCurveView* CurveView() const { return curveView_; }
    AccelerationView* RelationView() const { return relationView_; }
    // The quality cut on the relation's points, and how many points and galaxies it shows.
    QCheckBox* RelationCutBox() const { return relationCut_; }
    QLabel* RelationCount() const { return relationCount_; }
    ParameterControl* ControlOf(FitParameter parameter) const { return controls_.at(parameter); }
    QComboBox* HaloChooser() const { return haloChooser_; }
    QCheckBox* MondBox() const { return mondBox_; }
    QComboBox* InterpolationChooser() const { return interpolationChooser_; }
    QLabel* ReadOut() const { return readOut_; }
    // What is wrong with the SPARC files; hidden while they are read.
    QLabel* CatalogueProblem() const { return catalogueProblem_; }

    // The fits, which run on a worker thread; the controls take the result when it comes.
    SparcFitPanel* FitPanel() const { return fitPanel_; }

signals:
    // What the window shows changed: its galaxy, model, fits, plot, or whether it is shown.
    void Changed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeList();
    QWidget* MakePlots();
    QScrollArea* MakeControls();
    // The preferred size, within the free area of the screen and at least the least size.
    QSize DefaultSize() const;
    // Object names for the tool tips' table and the tests.
    void NameControls();
    void MakeLanguageButton();
    // The tips of the controls, tabs, the list's columns and the result table's rows.
    void ShowToolTips();
    void ShowResultToolTips();
    void ShowNotFound();
    void ShowCurrentGalaxy();
    void Redraw();
    void EnableControls();
    void ShowReadOut(QPointF position);
    RelationPoints RelationChoice() const;
    // The catalogue's points on the relation that the cut takes, with their count.
    void ShowCatalogue();
    void ShowRelationCount();
    void SaveGeometry() const;
    // Sets the texts now and again at every change of language or locale.
    void Translated(std::function<void()> setTexts);
    // Every number shown in the format of the window's locale, whatever the language.
    void ShowNumbers();

    const GalaxyData* galaxy_ = nullptr;
    bool settingModel_ = false;
    QLineEdit* filter_;
    QLabel* catalogueProblem_;
    QLabel* notFound_;
    QStandardItemModel* galaxies_;
    QSortFilterProxyModel* filtered_;
    QTreeView* list_;
    QSplitter* splitter_;
    QTabWidget* tabs_;
    RotationCurveView* curveView_;
    AccelerationView* relationView_;
    SettingHistory<SparcLesson>* history_ = nullptr;
    double plotZoom_ = 1;  // the plots' fonts, lines and markers against their design
    static constexpr double PlotZoomStep = 1.25;
    static constexpr double MinimumPlotZoom = 0.5;
    QCheckBox* relationCut_;
    QLabel* relationCount_;
    QLabel* readOut_;
    std::map<FitParameter, ParameterControl*> controls_;
    QComboBox* haloChooser_;
    QCheckBox* mondBox_;
    QComboBox* interpolationChooser_;
    SparcFitPanel* fitPanel_;
    std::vector<std::function<void()>> texts_;
};
