// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "ChartPicture.h"
#include "ClassroomSession.h"
#include "ModelState.h"
#include "RecordingSurface.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class TForm1;
}
class QAction;
class QActionGroup;
class QRadioButton;
class SettingActions;
struct PrintedLesson;
template <typename Setting>
class SettingHistory;
class SparcWindow;
class TaskPanel;
struct Task;

// The object names of a galaxy's radio button ("RadioButton6" .. "RadioButton9") and of a halo
// profile's ("RadioButton4", "RadioButton5") and its fit example's button ("Button3", "Button6").
QString GalaxyButtonName(const GalaxyProfile& galaxy);
QString HaloButtonName(HaloProfile profile);
QString ExampleButtonName(HaloProfile profile);

// The main window. Its controls come from Unit1.ui, named as follows:
//
//   Shape3                 background filling the client area
//   Image1                 the chart picture shown (empty until the first activation)
//   PaintBox1              transparent plot surface over Image1 (plot pixel 0,0 = picture 61,12)
//   NoticeLabel            why the current slider positions cannot be computed, if they cannot
//   ReadOutLabel           while the mouse rests on the plot: radius, curve values, observed point
//   Panel1                 model parameters
//     Shape4, Shape5       frames of the disk and the halo group; Shape6 around the halo models
//     ScrollBar1 / Edit1   Σ0, kg/m²
//     ScrollBar2 / Edit2   disk scale length aD, kpc
//     ScrollBar3 / Edit3   halo density ρ0, kg/m³
//     ScrollBar4 / Edit4   halo scale length aH, kpc
//     RadioButton4 / 5     isothermal sphere / NFW profile
//   Panel2                 galaxy choice: RadioButton6 .. RadioButton9 (NGC 3198, 6503, 2403, 2903)
//   Panel5                 Button1 "Start", Button4 "Löschen", Button2 "Ende",
//                          Button5 "INFO", Button10 "Daten", Button7 "Bilder"
//   Panel3                 fit examples: Button3 isothermal, Button6 NFW
//   Panel6                 RadioButton1 velocity / RadioButton3 cumulative mass, CheckBox1 components
//   Panel4                 mass budget: Edit5 disk mass, Edit8 halo mass within R (caption Label9),
//                          Edit7 / Shape2 disk share and bar, Edit6 / Shape1 halo share and bar,
//                          with the gas on GasLabel, GasBar, GasMassLabel and GasShareEdit
//   FitPanel               fit quality, below the classroom controls:
//     ResidualStrip1       residuals of the observed points, radius 0 under the chart's radius 0
//     FitQualityLabel      χ²/N of the total curve, χ²/(N−4) while the sliders stand at the best fit
//     FitBoundLabel        the sliders that best fit left at the end of their range
//     MondCheckBox         adds the MOND curve of the disk alone (velocity mode only)
//     MondFitLabel         its χ²/N while it is drawn, χ²/(N−2) while it has the disk MOND fit
//     MondBoundLabel       that disk, and the sliders the fit left at the end of their range
//     GasCheckBox          "Gas (HI)": adds the galaxy's gas to every curve, the budget and the fits
//     BestFitButton        "Beste Anpassung": the best fit for the checked halo model
//     MondFitButton        "MOND anpassen": MOND's own disk fitted (velocity mode only)
//     SparcButton          "SPARC-Galaxien …": opens the window of the 175 SPARC galaxies
//     TasksButton          "Aufgaben": the task panel beside the layout, and back
//     LanguageButton       the language of every text, in its own name, with a menu of them
//   Panel8                 INFO screen: Image8 text, Label18 credit line, Button9 "Zurück",
//                          InfoPageButton turning between the model page and the MOND page,
//                          GlossaryButton to the page of terms, "Begriffe", and back
//   Panel7                 Bilder screen: Image7 collage, Button8 "Zurück"
//   Panel9                 Daten screen: Image9 text, Button11 "Zurück"
//
// The actions are named for what they do; each control's click or change runs one of them:
// Button1 Start, Button4 ClearChart, Button2 close, Button5 OpenInfo, Button9 CloseScreen,
// InfoPageButton and GlossaryButton ShowInfoPage, Button7 OpenPictures, Button8 ClosePictures, Button10 OpenData,
// Button11 CloseScreen, Button3 / Button6 ApplyFit of the example, BestFitButton FitDarkMatter,
// MondFitButton FitMond, SparcButton OpenSparcWindow, TasksButton ShowTasks, ScrollBar1 .. 4 SliderMoved,
// RadioButton4 / 5 ProfileChosen, RadioButton6 .. 9 GalaxyChosen, RadioButton1 ShowVelocities,
// RadioButton3 ShowMasses; CheckBox1, GasCheckBox and MondCheckBox recompute.
//
// The chart's context menu and Ctrl+C copy the chart with its curves to the clipboard; that
// menu and the window's switch the language of every text at once.
//
// The five chart pictures Image2 .. Image6 (NGC 3198, 6503, 2403, 2903, mass chart) are never
// shown themselves; the window holds them as images, velocityCharts_ in the catalogue's order
// and massChart_, each drawn when first shown: start-up draws only the first.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The model of the last recompute.
    const ModelState& State() const { return shot_.state; }
    // The part of the client area that holds the controls, from its top-left corner: the
    // panels and the chart, with the margin they keep from the left and top edges repeated
    // on the right and at the bottom.
    QSize Extent() const;
    // A fit example is moving the sliders: their changes do not recompute.
    bool PresetActive() const { return presetActive_; }
    // Pixels per m/s of the velocity curves: the current galaxy's chart scale.
    double VelocityScale() const;
    // The curves drawn by the last DrawCurves, empty after "Löschen".
    const RecordingSurface& Curves() const { return curves_; }

    // The task panel, made when it is first shown; nullptr before.
    TaskPanel* Tasks() const { return tasks_; }
    // Shows the task panel beside the layout, or hides it; the extent grows by it while shown.
    void ShowTasks(bool shown);
    // Shows the task panel with the task file's lesson; what is wrong with a refused file, which
    // leaves the lesson as it was, or nothing.
    QString OpenTaskFile(const QString& path);

    // What the controls set, with the fits done.
    ClassroomSetting Setting() const;
    // Computes the snapshot of the setting and shows it: UpdateParameters, DrawCurves, ShowFit.
    void Recompute();
    // Sets the controls to a setting (its separator aside), with one recompute at the end.
    void ApplySetting(const ClassroomSetting& setting);
    // Opens a setting file, or says in a message why it cannot (the window stays as it was).
    void OpenSettingFile(const QString& path);
    // What a printed page shows of the window: the chart, the galaxy, the sliders' values,
    // the mass budget and the fit results.
    PrintedLesson PrintedPage() const;
    // The "Beamer" view (BeamerView.h): off at start, switched by Ctrl+B and the context menu.
    bool BeamerView() const { return beamer_; }
    void SetBeamerView(bool on);

signals:
    // Extent() changed: the task panel was shown or hidden.
    void ExtentChanged();
    void BeamerViewChanged(bool on);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The window shows the chart or one information screen over it.
    enum class Screen { Chart, Info, Pictures, Data };
    // The pages of INFO.
    enum class InfoPage { Model, Mond, Glossary };

    void ConnectActions();
    void ApplyFonts();

    void SliderMoved();
    void ProfileChosen();
    void ShowVelocities();
    void ShowMasses();
    void GalaxyChosen(const GalaxyProfile& galaxy);
    void Start();
    // Sets the sliders like a fit example: one recompute at the end.
    void ApplyFit(HaloProfile profile, const SliderPositions& positions);
    void FitDarkMatter();
    void FitMond();
    void OpenSparcWindow();
    // The task panel, hidden until it is shown.
    void MakeTasks();
    // Ticks off the tasks that what the windows show now meets, while the panel is shown.
    void CheckTasks();
    // A task's window and galaxy; the sliders stay unless the galaxy changes.
    void StartTask(const Task& task);
    void ClearChart();
    void OpenInfo();
    void ShowInfoPage(InfoPage page);
    void ShowGalaxyToolTips();
    void OpenPictures();
    void OpenData();
    void ClosePictures();
    void CloseScreen();
    void ShowScreen(Screen screen);
    void FirstActivation();

    // The texts of the parameter and budget boxes and the notices of the last snapshot.
    void UpdateParameters();
    // Its bars and curves.
    void DrawCurves();
    // Its fit qualities and residuals.
    void ShowFit();

    void SetSliders(const SliderPositions& positions);
    SliderPositions Sliders() const;
    void ShowGasRow();
    void ClearFit();
    void ShowFitCaption(bool mondHasItsDisk);
    void ShowReadOut(QPoint plotPixel);
    void CopyChart();
    const std::vector<CurveSamples>& DrawnSamples();
    void ShowChart(const QImage& chart);
    void ShowChartAtScale();
    const QImage& VelocityChart(const GalaxyProfile& galaxy);
    const QImage& MassChart();
    void ShowNotices();
    void Retranslate();
    // Why "Gas (HI)" cannot be ticked, as its tool tip, when it cannot.
    void ShowGasAvailability();
    // Checks the current language in the context menu.
    void ShowLanguage();
    void ReadDecimalSeparator();
    void ShowDiskThickness();
    QRadioButton* GalaxyButton(const GalaxyProfile& galaxy) const;
    QRadioButton* HaloButton(HaloProfile profile) const;
    const GalaxyProfile& CurrentGalaxy() const;
    HaloProfile CheckedProfile() const;
    void ShowBars(const BarWidthPair& widths);

    std::unique_ptr<Ui::TForm1> ui;
    bool presetActive_ = false;
    ClassroomSnapshot shot_;  // of the last recompute
    bool drawn_ = false;      // its curves are drawn: not after "Löschen"
    RecordingSurface curves_;
    // The model values of the drawn curves, computed on the first read-out.
    std::optional<std::vector<CurveSamples>> samples_;
    std::optional<FitRecord> bestFit_;
    std::optional<FitRecord> mondFit_;
    QPoint hover_;
    std::array<QImage, GalaxyCount> velocityCharts_;
    QImage massChart_;
    QImage chart_;          // the picture shown, at its designed size
    qreal viewScale_ = 1;  // device pixels per form pixel while enlarged, from FormView
    std::string separator_;
    bool activated_ = false;
    bool collageDrawn_ = false;
    InfoPage infoPage_ = InfoPage::Model;
    Screen screen_ = Screen::Chart;
    SparcWindow* sparcWindow_ = nullptr;  // made on first use, a child window of this one
    TaskPanel* tasks_ = nullptr;
    QAction* copyAction_ = nullptr;
    QActionGroup* languageActions_ = nullptr;
    SettingActions* settingActions_ = nullptr;
    SettingHistory<ClassroomSetting>* history_ = nullptr;  // undo and redo of every change
    bool beamer_ = false;
    QAction* beamerAction_ = nullptr;
};
