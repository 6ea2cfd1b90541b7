// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "SPARC-Galaxien" window: the 175 galaxies of the SPARC database with their gas,
// stellar disk and bulge, a halo from the profile table or MOND, and the radial acceleration
// relation of the whole catalogue.

#include "GalaxyFit.h"
#include "GalaxyModel.h"
#include "SparcPlot.h"

#include <QWidget>

#include <map>

class AccelerationView;
class ParameterControl;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QSplitter;
class QStandardItemModel;
class QTabWidget;
class QTreeView;
class RotationCurveView;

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
    CurveChoice Choice() const;
    // Puts a model into the controls, redrawing once.
    void SetModel(const MassModel& model);

    QLineEdit* Filter() const { return filter_; }
    QTreeView* List() const { return list_; }
    QTabWidget* Tabs() const { return tabs_; }
    RotationCurveView* CurveView() const { return curveView_; }
    AccelerationView* RelationView() const { return relationView_; }
    ParameterControl* ControlOf(FitParameter parameter) const { return controls_.at(parameter); }
    QComboBox* HaloChooser() const { return haloChooser_; }
    QCheckBox* MondBox() const { return mondBox_; }
    QComboBox* InterpolationChooser() const { return interpolationChooser_; }
    QLabel* ReadOut() const { return readOut_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* MakeList();
    QWidget* MakePlots();
    QWidget* MakeControls();
    void ShowCurrentGalaxy();
    void Redraw();
    void EnableControls();
    void ShowReadOut(QPointF position);
    void SaveGeometry() const;

    const GalaxyData* galaxy_ = nullptr;
    bool settingModel_ = false;
    QLineEdit* filter_;
    QStandardItemModel* galaxies_;
    QSortFilterProxyModel* filtered_;
    QTreeView* list_;
    QSplitter* splitter_;
    QTabWidget* tabs_;
    RotationCurveView* curveView_;
    AccelerationView* relationView_;
    QLabel* readOut_;
    std::map<FitParameter, ParameterControl*> controls_;
    QComboBox* haloChooser_;
    QCheckBox* mondBox_;
    QComboBox* interpolationChooser_;
};
