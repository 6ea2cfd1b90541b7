// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "ChartPicture.h"
#include "ModelState.h"
#include "Plotter.h"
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
class SparcWindow;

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
//     MondFitLabel         its χ²/N while it is drawn, χ²/(N−2) while the disk is MOND's own fit
//     MondBoundLabel       the disk sliders that MOND fit left at the end of their range
//     GasCheckBox          "Gas (HI)": adds the galaxy's gas to every curve, the budget and the fits
//     BestFitButton        "Beste Anpassung": the best fit for the checked halo model
//     MondFitButton        "MOND anpassen": the disk fitted under MOND (velocity mode only)
//     SparcButton          "SPARC-Galaxien …": opens the window of the 175 SPARC galaxies
//   Panel8                 INFO screen: Image8 text, Label18 credit line, Button9 "Zurück",
//                          InfoPageButton turning between the model page and the MOND page
//   Panel7                 Bilder screen: Image7 collage, Button8 "Zurück"
//   Panel9                 Daten screen: Image9 text, Button11 "Zurück"
//
// The chart's context menu and Ctrl+C copy the chart with its curves to the clipboard; that
// menu and the window's switch the language of every text at once.
//
// The five chart pictures Image2 .. Image6 (NGC 3198, 6503, 2403, 2903, mass chart) are never
// shown themselves; the window holds them as images, velocityCharts_ in the catalogue's order
// and massChart_, each drawn when first shown: start-up draws only the first.
class TForm1 : public QWidget, private BudgetDisplay {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    const ModelState& State() const { return state_; }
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

    // Reads the sliders and radio buttons into the state and shows parameters and budget.
    void UpdateParameters();
    // Wipes the plot, shows masses and bars, and draws the curves of the chosen kind.
    void DrawCurves();
    void Recompute();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ConnectActions();
    void ApplyFonts();

    void ScrollBarChange();
    void HaloModelClick();
    void RadioButton1Click();
    void RadioButton3Click();
    void GalaxyClick(const GalaxyProfile& galaxy);
    void Button1Click();
    // Sets the sliders like a fit example: one recompute at the end.
    void ApplyFit(HaloProfile profile, const SliderPositions& positions);
    void BestFitButtonClick();
    void MondFitButtonClick();
    void SparcButtonClick();
    void Button4Click();
    void Button5Click();
    void ShowInfoPage(bool mond);
    void Button7Click();
    void Button10Click();
    void Button8Click();
    void Button11Click();
    void FormActivate();
    // While INFO or Bilder covers the window, the fit panel is hidden with it.
    void CoverFitPanel();

    void SetSliders(const SliderPositions& positions);
    SliderPositions Sliders() const;
    const GasComponent* CheckedGas() const;
    void ShowGasRow(const MassTextPair& masses, const ShareTextPair& shares);
    void ShowFit();
    void ClearFit();
    void ShowReadOut(QPoint plotPixel);
    void CopyChart();
    const std::vector<CurveSamples>& DrawnSamples();
    void ShowChart(const QImage& chart);
    const QImage& VelocityChart(const GalaxyProfile& galaxy);
    const QImage& MassChart();
    void ShowNotices();
    void Retranslate();
    // Why "Gas (HI)" cannot be ticked, as its tool tip, when it cannot.
    void ShowGasAvailability();
    // Checks the current language in the context menu.
    void ShowLanguage();
    void ReadDecimalSeparator();
    QRadioButton* GalaxyButton(const GalaxyProfile& galaxy) const;
    QRadioButton* HaloButton(HaloProfile profile) const;
    const GalaxyProfile& CurrentGalaxy() const;
    HaloProfile CheckedProfile() const;

    void SetMassTexts(const MassTextPair& texts) override;
    void SetBarWidths(const BarWidthPair& widths) override;

    std::unique_ptr<Ui::TForm1> ui;
    ModelState state_;
    bool presetActive_ = false;
    RecordingSurface curves_;
    // What the last DrawCurves drew from, for the read-out; none after "Löschen". Its samples
    // are computed on the first read-out.
    struct DrawnModel {
        ModelState state;
        CurveMode mode;
        bool showComponents;
        bool mond;
    };
    std::optional<DrawnModel> drawn_;
    std::optional<std::vector<CurveSamples>> samples_;
    // The last fit of each kind: its statistics count the fitted parameters for as long as the
    // sliders it set stand where it put them.
    struct FitRecord {
        const GalaxyProfile* galaxy;
        SliderPositions positions;
        HaloProfile profile;
        bool gas;
        std::array<bool, 4> atBound;
    };
    std::optional<FitRecord> bestFit_;
    std::optional<FitRecord> mondFit_;
    QPoint hover_;
    std::array<QImage, GalaxyCount> velocityCharts_;
    QImage massChart_;
    std::string separator_;
    bool activated_ = false;
    bool collageDrawn_ = false;
    bool infoMondPage_ = false;
    SparcWindow* sparcWindow_ = nullptr;  // made on first use, a child window of this one
    QAction* copyAction_ = nullptr;
    QActionGroup* languageActions_ = nullptr;
};
