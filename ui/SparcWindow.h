// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "SPARC-Galaxien" window: the 175 galaxies of the SPARC database with their gas,
// stellar disk and bulge, a halo from the profile table or MOND, and the radial acceleration
// relation of the whole catalogue.

#include "GalaxyFit.h"
#include "GalaxyModel.h"
#include "SparcPlot.h"

#include <QFutureWatcher>
#include <QWidget>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class AccelerationView;
class ParameterControl;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTableWidget;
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

    // The fits run on a worker thread; the controls take the result when it comes.
    QPushButton* DarkMatterFitButton() const { return darkMatterFit_; }
    QPushButton* MondFitButton() const { return mondFit_; }
    QPushButton* CancelFitButton() const { return cancelFit_; }
    QCheckBox* FreeAlphaBox() const { return freeAlpha_; }
    QCheckBox* FreeA0Box() const { return freeA0_; }
    QTableWidget* FitTable() const { return fitTable_; }
    QLabel* FitStatus() const { return fitStatus_; }
    // From the click until the result is in the controls.
    bool Fitting() const { return fitting_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeList();
    QWidget* MakePlots();
    QScrollArea* MakeControls();
    // The preferred size, within the free area of the screen and at least the least size.
    QSize DefaultSize() const;
    void ShowCurrentGalaxy();
    void Redraw();
    void EnableControls();
    void ShowReadOut(QPointF position);
    RelationPoints RelationChoice() const;
    // The catalogue's points on the relation that the cut takes, with their count.
    void ShowCatalogue();
    void ShowRelationCount();
    void SaveGeometry() const;
    QWidget* MakeFitBox();
    void StartFit(Prediction prediction);
    void CancelFit();
    void FitFinished();
    void ShowFit(const FitResult& fit, Prediction prediction);
    void FillFitTable();
    void ShowAllFitRows();
    // Sets the texts now and again at every change of language or locale.
    void Translated(std::function<void()> setTexts);
    // The status line, worded anew in each language.
    void SetStatus(std::function<QString()> text);
    // Every number shown in the format of the window's locale, whatever the language.
    void ShowNumbers();

    const GalaxyData* galaxy_ = nullptr;
    bool settingModel_ = false;
    QLineEdit* filter_;
    QLabel* catalogueProblem_;
    QStandardItemModel* galaxies_;
    QSortFilterProxyModel* filtered_;
    QTreeView* list_;
    QSplitter* splitter_;
    QTabWidget* tabs_;
    RotationCurveView* curveView_;
    AccelerationView* relationView_;
    QCheckBox* relationCut_;
    QLabel* relationCount_;
    QLabel* readOut_;
    std::map<FitParameter, ParameterControl*> controls_;
    QComboBox* haloChooser_;
    QCheckBox* mondBox_;
    QComboBox* interpolationChooser_;
    QPushButton* darkMatterFit_;
    QPushButton* mondFit_;
    QPushButton* cancelFit_;
    QCheckBox* freeAlpha_;
    QCheckBox* freeA0_;
    QLabel* fitStatus_;
    QTableWidget* fitTable_;
    QFutureWatcher<FitResult> fitWatcher_;
    // Shared with the running fit, which may outlive a cancelled request.
    std::shared_ptr<std::atomic<bool>> cancel_;
    const GalaxyData* fitGalaxy_ = nullptr;
    Prediction fitPrediction_ = Prediction::DarkMatter;
    bool fitting_ = false;
    std::vector<std::function<void()>> texts_;
    std::function<QString()> status_;
    std::optional<std::pair<FitResult, Prediction>> shownFit_;
};
