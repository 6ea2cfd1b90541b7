// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"
#include "ui_Unit1.h"

#include "BeamerView.h"
#include "ChartPicture.h"
#include "ChartView.h"
#include "ClassroomGas.h"
#include "SparcCatalogue.h"
#include "Domain.h"
#include "Fit.h"
#include "FocusMark.h"
#include "FormView.h"
#include "FollowLanguage.h"
#include "GalaxyCollage.h"
#include "Language.h"
#include "MassBudget.h"
#include "MassModel.h"
#include "ModelUpdate.h"
#include "Mond.h"
#include "NumberFormat.h"
#include "Parameters.h"
#include "ReadOut.h"
#include "ResidualStrip.h"
#include "ScreenCover.h"
#include "ScreenTexts.h"
#include "LessonPrint.h"
#include "LessonQuantities.h"
#include "SettingActions.h"
#include "SettingHistory.h"
#include "SparcWindow.h"
#include "TaskPanel.h"
#include "Texts.h"
#include "ToolTips.h"

#include <QAction>
#include <QTabWidget>
#include <QActionGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QShortcut>
#include <QTextDocumentFragment>

namespace {

constexpr int DefaultFontPixels = 11;  // the window's default type, 8 pt
// The disk's thickness as the parameter panel states it; the model's disk is thin.
constexpr long double StatedDiskThicknessKpc = 0.5;
constexpr int ClearedBarWidth = 5;     // px, both bars at start and after "Löschen"
// QLineEdit keeps a fixed 2 px beside its text; the small boxes need them for the text.
constexpr int LineEditInnerMargin = 2;  // px
constexpr int NoticeTop = 8;            // px below the top of the plot surface
const QPoint ReadOutOffset(14, 14);     // px from the mouse pointer to the read-out
// The task panel beside the layout, as high as it, with the layout's margin between them.
constexpr int TaskPanelWidth = 320;     // px

const QStringList TextFamilies{QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")};
// The share boxes are 33 px wide and must still show "100 %" whole.
const QStringList NarrowFamilies{QStringLiteral("Liberation Sans Narrow"),
                                 QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")};

// The text is passed with its length because a string_view need not end in a zero byte; data()
// alone could read past its end.
QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The MOND line's second row: its own disk while it has one, as rich text, with the sliders
// the fit left at a bound in the label's colour for bounds.
QString OwnDiskText(const std::optional<std::array<std::string, 2>>& disk, const QString& bound)
{
    // Without a disk of its own the bound text goes back as plain text, so only the branch below
    // escapes it for HTML.
    if (!disk)
        return bound;
    // The sentence is translated and filled in first and escaped as a whole afterwards, so nothing
    // in a translation or a number can act as markup. The span fixes black for this part alone.
    QString text = QStringLiteral("<span style=\"color:#000000\">%1</span>")
                       .arg(QCoreApplication::translate("TForm1", "eigene Scheibe: Σ0 %1 kg/m², aD %2 kpc")
                                .arg(ToQString((*disk)[0]), ToQString((*disk)[1]))
                                .toHtmlEscaped());
    // Appended outside the span, the bound text keeps the label's own colour.
    if (!bound.isEmpty())
        text += QStringLiteral(" · ") + bound.toHtmlEscaped();
    return text;
}

// Indexed like Galaxies().
constexpr std::array<const char*, GalaxyCount> GalaxyButtons{
    "RadioButton6", "RadioButton7", "RadioButton8", "RadioButton9"};

// Indexed by HaloProfile: the profile's radio button and its fit example's button.
struct ProfileButtons {
    const char* model;
    const char* example;
};
// The entries must stand in the order Index() gives the profiles, and both names must match the
// layout's object names, since the buttons are found by these strings.
constexpr std::array<ProfileButtons, HaloProfileCount> HaloButtons{{
    {"RadioButton4", "Button3"},
    {"RadioButton5", "Button6"},
}};

// Runs `action` when `button` becomes checked, whether by the user or by the program;
// checking a button that is already checked changes nothing and runs nothing.
template <typename Action>
void OnChecked(QAbstractButton* button, TForm1* form, Action action)
{
    // In a group of radio buttons a change toggles two of them, the one going off and the one
    // coming on; the test lets only the second run its action. With `form` as context, the
    // connection ends when the form is destroyed.
    QObject::connect(button, &QAbstractButton::toggled, form, [action](bool checked) {
        if (checked)
            action();
    });
}

}  // namespace

QString GalaxyButtonName(const GalaxyProfile& galaxy)
{
    return QString::fromLatin1(GalaxyButtons[GalaxyIndex(galaxy)]);
}

QString HaloButtonName(HaloProfile profile)
{
    return QString::fromLatin1(HaloButtons[Index(profile)].model);
}

QString ExampleButtonName(HaloProfile profile)
{
    return QString::fromLatin1(HaloButtons[Index(profile)].example);
}

// The window is set up completely before ConnectActions, so the slider positions set here do not
// trigger a calculation. No curves are drawn yet: that waits for the first Recompute.
TForm1::TForm1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    // Set before the layout's style sheet polishes the controls, which fixes their fonts.
    QFont base;
    base.setFamilies(TextFamilies);
    base.setPixelSize(DefaultFontPixels);
    setFont(base);
    ui->setupUi(this);
    // The style sheet is no text to translate, so it is not among the texts retranslateUi sets
    // again; it comes last, as it always has, after every control exists.
    setStyleSheet(property("layoutStyleSheet").toString());
    // The layout that makes the background fill the client area is built last; send it back.
    ui->Shape3->lower();
    setAttribute(Qt::WA_StyledBackground);
    ApplyFonts();

    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setTextMargins(-LineEditInnerMargin, 0, -LineEditInnerMargin, 0);
    // Return and Enter press the focused button, as on most desktops; outside a dialog Qt's
    // buttons do that only when they are auto-default.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);

    // The bars are listed in the order of SliderRanges, index 0 being ScrollBar1. The range is set
    // before the position because a scroll bar clamps its value to the range it has at that
    // moment.
    const std::array bars{ui->ScrollBar1, ui->ScrollBar2, ui->ScrollBar3, ui->ScrollBar4};
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const SliderRange& range = SliderRanges[k];
        bars[k]->setRange(range.minimum, range.maximum);
        bars[k]->setSingleStep(1);
        bars[k]->setPageStep(range.pageStep);
        bars[k]->setValue(range.startPosition);
    }

    ShowInfoPage(InfoPage::Model);
    ShowToolTips(*this, ClassroomToolTips());
    // The tips name distances, with the locale's decimal mark.
    ReadDecimalSeparator();
    ShowGalaxyToolTips();
    ui->Image9->setHtml(DatenHtml());
    ui->Label18->setText(CreditLine());
    ui->Label18->adjustSize();

    // The plot surface gets the address of curves_, once. Later drawing changes curves_ in place
    // and asks for a repaint, so curves_ must stay the same object as long as the plot is shown.
    ui->PaintBox1->SetCurves(&curves_);
    // The gas comes from the SPARC files shipped with the program; without them there is none.
    if (!ClassroomGas(Galaxies().front()))
        ui->GasCheckBox->setEnabled(false);
    // This does something only when the box has just been disabled, so it has to follow that test,
    // and it has to follow ShowToolTips, whose tip it replaces.
    ShowGasAvailability();
    // The read-out lies over the plot; if it took mouse events itself, reaching it would count as
    // leaving the plot and hide it.
    ui->ReadOutLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    ShowDiskThickness();
    ConnectActions();
    new ScreenCover(*this, {ui->Panel7, ui->Panel8, ui->Panel9});
    new FocusMark(*this);
}

TForm1::~TForm1() = default;

// The size the form needs: the rectangle around its panels, hidden ones included, plus the margin
// found at the left and the top repeated at the right and the bottom.
QSize TForm1::Extent() const
{
    QRect used;
    const std::initializer_list<const QWidget*> parts{
        ui->Image1, ui->Panel1, ui->Panel2, ui->Panel5, ui->Panel3, ui->Panel6,
        ui->Panel4, ui->FitPanel, ui->Panel7, ui->Panel8, ui->Panel9};
    for (const QWidget* part : parts)
        used |= part->geometry();
    // isHidden() asks whether the panel itself was hidden, so the answer also holds while the
    // whole window is not on the screen yet, where isVisible() would be false.
    if (tasks_ && !tasks_->isHidden())
        used |= tasks_->geometry();
    // QRect::right() is the last pixel inside, hence the + 1. With parts from x = 8 to 791 the
    // width is 791 + 1 + 8 = 800.
    return {used.right() + 1 + used.left(), used.bottom() + 1 + used.top()};
}

// Fonts and sizes come from dynamic properties the layout puts on its widgets. It runs again after
// a change of language, because new texts need new label widths.
void TForm1::ApplyFonts()
{
    for (QWidget* widget : findChildren<QWidget*>()) {
        const QVariant pixels = widget->property("fontPixels");
        if (pixels.isValid()) {
            QFont font = widget->font();
            font.setPixelSize(pixels.toInt());
            // The narrow family counts only for a widget that also states fontPixels; narrowFont
            // alone has no effect.
            if (widget->property("narrowFont").toBool())
                font.setFamilies(NarrowFamilies);
            widget->setFont(font);
        }
        // This follows the font change, since adjustSize() measures the text in the font set at
        // that moment.
        if (widget->property("autoSize").toBool())
            widget->adjustSize();
    }
}

void TForm1::ConnectActions()
{
    for (QScrollBar* bar : {ui->ScrollBar1, ui->ScrollBar2, ui->ScrollBar3, ui->ScrollBar4})
        connect(bar, &QScrollBar::valueChanged, this, &TForm1::SliderMoved);
    for (const HaloProfileEntry& entry : HaloProfiles()) {
        const HaloProfile profile = entry.profile;
        OnChecked(HaloButton(profile), this, [this] { ProfileChosen(); });
        // The preset is looked up at the click, not when connecting, so it fits the galaxy chosen
        // by then.
        connect(findChild<QPushButton*>(ExampleButtonName(profile)), &QPushButton::clicked, this,
                [this, profile] { ApplyFit(profile, Preset(CurrentGalaxy(), profile)); });
    }
    OnChecked(ui->RadioButton1, this, [this] { ShowVelocities(); });
    OnChecked(ui->RadioButton3, this, [this] { ShowMasses(); });
    connect(ui->CheckBox1, &QCheckBox::toggled, this, &TForm1::Recompute);
    connect(ui->GasCheckBox, &QCheckBox::toggled, this, &TForm1::Recompute);
    // The lambda keeps a reference to the catalogue entry itself, so Galaxies() must hand out the
    // same lasting objects at each call. CurrentGalaxy() and the address comparison in StartTask
    // rely on that too.
    for (const GalaxyProfile& galaxy : Galaxies())
        OnChecked(GalaxyButton(galaxy), this, [this, &galaxy] { GalaxyChosen(galaxy); });
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Start);
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::ClearChart);
    connect(ui->Button2, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm1::OpenInfo);
    connect(ui->Button7, &QPushButton::clicked, this, &TForm1::OpenPictures);
    connect(ui->Button10, &QPushButton::clicked, this, &TForm1::OpenData);
    // On the MOND page the button leads back to the model; from the model or the glossary it leads
    // to MOND. ShowInfoPage labels it to match.
    connect(ui->InfoPageButton, &QPushButton::clicked, this, [this] {
        ShowInfoPage(infoPage_ == InfoPage::Mond ? InfoPage::Model : InfoPage::Mond);
    });
    connect(ui->GlossaryButton, &QPushButton::clicked, this, [this] {
        ShowInfoPage(infoPage_ == InfoPage::Glossary ? InfoPage::Model : InfoPage::Glossary);
    });
    connect(ui->Button9, &QPushButton::clicked, this, &TForm1::CloseScreen);
    connect(ui->Button8, &QPushButton::clicked, this, &TForm1::ClosePictures);
    connect(ui->Button11, &QPushButton::clicked, this, &TForm1::CloseScreen);

    connect(ui->BestFitButton, &QPushButton::clicked, this, &TForm1::FitDarkMatter);
    connect(ui->MondFitButton, &QPushButton::clicked, this, &TForm1::FitMond);
    connect(ui->SparcButton, &QPushButton::clicked, this, &TForm1::OpenSparcWindow);
    connect(ui->TasksButton, &QPushButton::toggled, this, &TForm1::ShowTasks);
    connect(ui->MondCheckBox, &QCheckBox::toggled, this, [this](bool shown) {
        // Switched off, MOND forgets the disk it was fitted: shown again, it follows the sliders.
        if (!shown)
            mondFit_.reset();
        // ApplySetting and FitMond tick the box under presetActive_ and recompute once themselves.
        if (!presetActive_)
            Recompute();
    });
    connect(ui->PaintBox1, &PaintBox::Hovered, this, &TForm1::ShowReadOut);
    // The label is hidden before the tasks are checked, because CheckTasks reports a read-out
    // column only while the label is visible.
    connect(ui->PaintBox1, &PaintBox::Left, this, [this] {
        ui->ReadOutLabel->hide();
        CheckTasks();
    });
    copyAction_ = new QAction(tr("Diagramm kopieren"), ui->PaintBox1);
    ui->PaintBox1->addAction(copyAction_);
    ui->PaintBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copyAction_, &QAction::triggered, this, &TForm1::CopyChart);

    // Each language under its own name, in the window's context menu and the chart's.
    auto* languages = new QActionGroup(this);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    ui->PaintBox1->addAction(separator);
    for (const LanguageEntry& entry : Languages()) {
        auto* action = new QAction(QString::fromUtf8(entry.name), languages);
        action->setCheckable(true);
        // The language travels with the action as a number, by which ShowLanguage finds the one to
        // tick.
        action->setData(static_cast<int>(entry.language));
        // triggered comes from a user's choice but not from setChecked(), so ShowLanguage can move
        // the tick without installing a language again.
        connect(action, &QAction::triggered, this, [language = entry.language] { UseLanguage(language); });
        addAction(action);
        ui->PaintBox1->addAction(action);
    }
    // ShowLanguage goes through this group, so the pointer must be set before the call below.
    languageActions_ = languages;
    // The same choice in plain sight, on a button of its own.
    auto* languageMenu = new QMenu(ui->LanguageButton);
    languageMenu->addActions(languages->actions());
    ui->LanguageButton->setMenu(languageMenu);
    ShowLanguage();
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &TForm1::CopyChart);
    // The first callback collects the state of the whole lesson, the second restores it. Tasks and
    // SPARC window are created on demand, so their parts are left empty as long as they do not
    // exist.
    settingActions_ = new SettingActions(
        *this,
        [this] {
            return LessonSetting{Setting(), tasks_ ? std::optional(tasks_->Progress()) : std::nullopt,
                                 sparcWindow_ ? std::optional(sparcWindow_->Lesson()) : std::nullopt};
        },
        [this](const LessonSetting& lesson) {
            ApplySetting(lesson.classroom);
            if (lesson.tasksDone) {
                // The panel may not exist yet. It is created hidden, takes over the progress and
                // stays as it was, shown or hidden; CheckTasks returns at once while it is hidden.
                MakeTasks();
                tasks_->SetProgress(*lesson.tasksDone);
                CheckTasks();
            }
            if (lesson.sparc) {
                // Opening creates the window if need be, so the pointer is valid for the next
                // line. A lesson with a SPARC part therefore also brings that window to the front.
                OpenSparcWindow();
                sparcWindow_->ShowLesson(*lesson.sparc);
            }
        });
    const std::array bars{ui->ScrollBar1, ui->ScrollBar2, ui->ScrollBar3, ui->ScrollBar4};
    // The history gets one function to read the setting, one to restore it and one that tells
    // whether a slider is being held down.
    history_ = new SettingHistory<ClassroomSetting>(
        *this, [this] { return Setting(); }, [this](const ClassroomSetting& setting) { ApplySetting(setting); },
        [bars] { return std::ranges::any_of(bars, &QAbstractSlider::isSliderDown); });
    // Letting go of a slider changes no value and so causes no Recompute. Without this signal the
    // history would not hear of the drag's end, the last report having come while the slider was
    // still down.
    for (QScrollBar* bar : bars)
        connect(bar, &QScrollBar::sliderReleased, history_, &SettingHistoryBase::Changed);
    new PrintAction(*this, [this] { return PrintedPage(); });
    beamerAction_ = new QAction(this);
    beamerAction_->setObjectName(QStringLiteral("BeamerAction"));
    beamerAction_->setCheckable(true);
    addAction(beamerAction_);
    connect(beamerAction_, &QAction::toggled, this, &TForm1::SetBeamerView);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this), &QShortcut::activated, beamerAction_,
            &QAction::toggle);
    FollowLanguage(*this, [this] {
        // A menu shows what follows the tab in its shortcut column. The key itself works through
        // the QShortcut above, not through this text.
        beamerAction_->setText(tr("Beamer-Ansicht") + '\t' +
                               QKeySequence(Qt::CTRL | Qt::Key_B).toString(QKeySequence::NativeText));
    });
}

void TForm1::SetBeamerView(bool on)
{
    // Ticking the action below calls this method again by way of toggled; since beamer_ is already
    // set by then, the second call ends here.
    if (on == beamer_)
        return;
    beamer_ = on;
    beamerAction_->setChecked(on);
    ShowBeamerColours(*this, on);
    // After "Löschen" there are no curves to recolour, and drawing here would bring them back.
    if (drawn_)
        DrawCurves();
    emit BeamerViewChanged(on);
}

// The printed page is put together from the setting, the last snapshot and the texts in the boxes,
// so its numbers read exactly as on the screen.
PrintedLesson TForm1::PrintedPage() const
{
    const ClassroomSetting setting = Setting();
    PrintedLesson page;
    page.title = QString::fromUtf8(setting.galaxy->name.data(), static_cast<qsizetype>(setting.galaxy->name.size()));
    // Entry 1 is the background used for paper; the enlarged chart on the screen uses entry 0.
    const ChartBackground& paper = ChartBackgrounds()[1];
    page.chart = DrawChart(*setting.galaxy, setting.mode, paper);
    if (drawn_)
        page.curves = curves_;
    // After "Löschen" the legend is built from an empty list, to match the page's missing curves.
    page.legend = LegendEntries(drawn_ ? shot_.curves : std::vector<Curve>(), setting.mode == CurveMode::Velocity);
    const auto value = [](const QLineEdit* box, const QString& unit) { return box->text() + ' ' + unit; };
    const QString billions = tr("Mrd. Sonnenmassen");
    page.groups.push_back({tr("Modell"),
                           {{tr("Halo"), QString::fromStdString(HaloProfileName(setting.profile))},
                            {tr("Σ0, Anfangsflächendichte"), value(ui->Edit1, QStringLiteral("kg/m²"))},
                            {tr("aD, Skalenlänge der Scheibe"), value(ui->Edit2, QStringLiteral("kpc"))},
                            {tr("ρ0, Anfangsdichte des Halos"), value(ui->Edit3, QStringLiteral("kg/m³"))},
                            {tr("aH, Skalenlänge des Halos"), value(ui->Edit4, QStringLiteral("kpc"))}}});
    // The dark matter row takes its name from Label9, whose wording depends on the galaxy. Edit7
    // holds the disk's share and Edit6 the halo's, against the order of their numbers.
    PrintedLesson::Group budget{tr("Massen"),
                                {{tr("Scheibe"), value(ui->Edit5, billions) + ", " + ui->Edit7->text()},
                                 {ui->Label9->text(), value(ui->Edit8, billions) + ", " + ui->Edit6->text()}}};
    if (setting.gas)
        budget.lines.push_back({tr("Gas (HI)"), ui->GasMassLabel->text() + ", " + ui->GasShareEdit->text()});
    page.groups.push_back(budget);
    PrintedLesson::Group fit{tr("Anpassungsgüte"), {}};
    // Labels without text are left out. The MOND bound label may hold the HTML made by
    // OwnDiskText, which is turned into plain text for the page.
    for (const QLabel* label : {ui->FitQualityLabel, ui->FitBoundLabel, ui->MondFitLabel, ui->MondBoundLabel}) {
        if (!label->text().isEmpty())
            fit.lines.push_back({Qt::mightBeRichText(label->text())
                                     ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                     : label->text(),
                                 QString()});
    }
    if (!fit.lines.empty())
        page.groups.push_back(fit);
    return page;
}

// The controls themselves are the state of the model; only the two fit records and the decimal
// separator come from members. The galaxy is passed as a pointer to its catalogue entry.
ClassroomSetting TForm1::Setting() const
{
    ClassroomSetting setting;
    setting.galaxy = &CurrentGalaxy();
    setting.positions = Sliders();
    setting.profile = CheckedProfile();
    setting.gas = ui->GasCheckBox->isChecked();
    setting.mode = ui->RadioButton3->isChecked() ? CurveMode::Mass : CurveMode::Velocity;
    setting.components = ui->CheckBox1->isChecked();
    // The mass view disables the MOND box without taking its tick away, so the tick alone does not
    // say that MOND is to be drawn.
    setting.mond = setting.mode == CurveMode::Velocity && ui->MondCheckBox->isChecked();
    setting.bestFit = bestFit_;
    setting.mondFit = mondFit_;
    setting.separator = separator_;
    return setting;
}

// The one path from the controls to the display: it takes a snapshot of the setting, and the steps
// after it read shot_ rather than calculating anew. A change that is to become visible has to end
// here.
void TForm1::Recompute()
{
    // This must come first, since the texts, curves, fit and tasks below all come from this
    // snapshot.
    shot_ = Snapshot(Setting());
    UpdateParameters();
    DrawCurves();
    ShowFit();
    CheckTasks();
    if (history_)
        history_->Changed();
}

void TForm1::ApplySetting(const ClassroomSetting& setting)
{
    // While this is set, moved sliders and a changed profile or MOND box do not recompute on their
    // own.
    presetActive_ = true;
    // The galaxy goes first: choosing another one runs GalaxyChosen, which switches to velocities
    // and puts the halo and the sliders at the start preset. The lines below then overwrite that
    // with the stored mode, profile and positions.
    GalaxyButton(*setting.galaxy)->setChecked(true);
    (setting.mode == CurveMode::Mass ? ui->RadioButton3 : ui->RadioButton1)->setChecked(true);
    ui->CheckBox1->setChecked(setting.components);
    ui->GasCheckBox->setChecked(setting.gas);
    ui->MondCheckBox->setChecked(setting.mond);
    HaloButton(setting.profile)->setChecked(true);
    SetSliders(setting.positions);
    // The records are assigned after the boxes, because unticking the MOND box resets mondFit_.
    bestFit_ = setting.bestFit;
    mondFit_ = setting.mondFit;
    presetActive_ = false;
    Recompute();
}

void TForm1::OpenSettingFile(const QString& path)
{
    settingActions_->Open(path);
}

// The four parameters are, in order, Σ0, aD, ρ0 and aH. The masses and shares come from the same
// snapshot, so the boxes agree with the curves.
void TForm1::UpdateParameters()
{
    const DisplayTexts& texts = shot_.texts;
    ui->Edit1->setText(QString::fromStdString(texts.parameters[0]));
    ui->Edit2->setText(QString::fromStdString(texts.parameters[1]));
    ui->Edit3->setText(QString::fromStdString(texts.parameters[2]));
    ui->Edit4->setText(QString::fromStdString(texts.parameters[3]));
    ui->Edit5->setText(QString::fromStdString(texts.masses.disk));
    ui->Edit8->setText(QString::fromStdString(texts.masses.halo));
    ui->Edit6->setText(QString::fromStdString(texts.shares.halo));
    ui->Edit7->setText(QString::fromStdString(texts.shares.disk));
    ShowGasRow();
    ShowNotices();
}

// Turns the snapshot into drawn curves and bars. The free function of the same name needs the
// leading :: because this method hides it.
void TForm1::DrawCurves()
{
    ShowBars(shot_.bars);
    ::DrawCurves(beamer_ ? BeamerCurves(shot_.curves) : shot_.curves, curves_);
    drawn_ = true;
    // The sampled values belong to the previous snapshot; DrawnSamples takes new ones when next
    // asked.
    samples_.reset();
    ui->PaintBox1->update();
    // The pointer may rest on the plot while the curves change, so the read-out is renewed at its
    // last position.
    if (ui->ReadOutLabel->isVisible())
        ShowReadOut(hover_);
}

// Silent while a whole set of positions is being applied; the caller then recomputes once at the
// end.
void TForm1::SliderMoved()
{
    if (!presetActive_)
        Recompute();
}

void TForm1::ProfileChosen()
{
    if (!presetActive_)
        Recompute();
}

// Each galaxy's chart is drawn at its first use and kept. A null image means not drawn yet, which
// is also how Retranslate discards charts with old lettering.
const QImage& TForm1::VelocityChart(const GalaxyProfile& galaxy)
{
    QImage& chart = velocityCharts_[GalaxyIndex(galaxy)];
    if (chart.isNull())
        chart = DrawVelocityChart(galaxy);
    return chart;
}

// One picture serves all galaxies, so there is a single cached image, emptied in the same way as
// the velocity charts.
const QImage& TForm1::MassChart()
{
    if (massChart_.isNull())
        massChart_ = DrawMassChart();
    return massChart_;
}

void TForm1::ShowVelocities()
{
    ui->CheckBox1->setEnabled(true);
    ui->MondCheckBox->setEnabled(true);
    ui->MondFitButton->setEnabled(true);
    ShowChart(VelocityChart(CurrentGalaxy()));
    Recompute();
}

// The component and MOND controls are only disabled here, not unticked, so they come back as they
// were when ShowVelocities enables them.
void TForm1::ShowMasses()
{
    ShowChart(MassChart());
    ui->CheckBox1->setEnabled(false);
    ui->MondCheckBox->setEnabled(false);
    ui->MondFitButton->setEnabled(false);
    Recompute();
}

void TForm1::GalaxyChosen(const GalaxyProfile& galaxy)
{
    ShowChart(VelocityChart(galaxy));
    ui->Label9->setText(QString::fromStdString(DarkMatterLabel(galaxy)));
    // Coming from the mass view, this runs ShowVelocities, which enables the MOND controls again.
    // CurrentGalaxy() already gives the new galaxy there, because a button signals only after it
    // is checked.
    ui->RadioButton1->setChecked(true);
    HaloButton(PresetProfile(StartPreset))->setChecked(true);
    Start();
}

// Start: every slider that moves recomputes on its own, then once more at the end.
void TForm1::Start()
{
    // A changed profile recomputes too, so a start that changes the profile and moves all four
    // sliders calculates six times.
    HaloButton(PresetProfile(StartPreset))->setChecked(true);
    SetSliders(Preset(CurrentGalaxy(), StartPreset));
    // Controls already at the start preset send no signal. After "Löschen" this call alone then
    // brings the curves back.
    Recompute();
}

// Applies a profile and four positions as one step: the flag keeps the controls quiet, and a
// single Recompute follows instead of up to six.
void TForm1::ApplyFit(HaloProfile profile, const SliderPositions& positions)
{
    presetActive_ = true;
    HaloButton(profile)->setChecked(true);
    SetSliders(positions);
    Recompute();
    presetActive_ = false;
}

void TForm1::FitDarkMatter()
{
    // The record is stored before it is applied, so the Recompute inside ApplyFit already sees it
    // through Setting().
    bestFit_ = BestFitRecord(Setting());
    ApplyFit(bestFit_->profile, bestFit_->positions);
}

// MOND gets a disk of its own, drawn beside the sliders' model with dark matter; the MOND curve
// is switched on to show it.
void TForm1::FitMond()
{
    // Stored before the box is ticked; ticking leaves the record alone, only unticking clears it.
    // The Recompute at the end is needed even if the box was ticked already, since then no signal
    // comes.
    mondFit_ = MondFitRecord(Setting());
    presetActive_ = true;
    ui->MondCheckBox->setChecked(true);
    presetActive_ = false;
    Recompute();
}

// One window for the session: closing it only hides it, so it opens again as it was left.
void TForm1::OpenSparcWindow()
{
    if (!sparcWindow_) {
        sparcWindow_ = new SparcWindow(this);
        // Connected only when the window is created, so opening it repeatedly does not multiply
        // the calls to CheckTasks.
        connect(sparcWindow_, &SparcWindow::Changed, this, &TForm1::CheckTasks);
    }
    sparcWindow_->show();
    sparcWindow_->raise();
    sparcWindow_->activateWindow();
}

// Like the curves and bars, the residuals and the χ² texts go; the other texts stay.
void TForm1::ClearChart()
{
    curves_.Wipe();
    // Only the flag tells that nothing is drawn; shot_ keeps the last calculation, from which the
    // remaining texts come. It must be false before the read-out is renewed below, so that
    // DrawnSamples returns an empty list.
    drawn_ = false;
    samples_.reset();
    ui->PaintBox1->update();
    ShowBars({ClearedBarWidth, ClearedBarWidth, ClearedBarWidth});
    ClearFit();
    if (ui->ReadOutLabel->isVisible())
        ShowReadOut(hover_);
    CheckTasks();
}

// Creates the panel once, hidden and already in its place. Callers that need tasks_ call this
// first.
void TForm1::MakeTasks()
{
    if (!tasks_) {
        tasks_ = new TaskPanel(this);
        // Hidden before Extent() is asked, or the new panel would count as part of the layout it
        // is to stand beside.
        tasks_->hide();
        const QRect layout(QPoint(), Extent());
        const int margin = ui->FitPanel->geometry().left();
        // The extent already includes the margin, which thus becomes the gap. With a margin of 8
        // and an extent 800 wide, the panel covers x = 800 to 1119, and Extent() gives 1128 once
        // it is shown.
        tasks_->setGeometry(layout.right() + 1, margin, TaskPanelWidth,
                            ui->FitPanel->geometry().bottom() + 1 - margin);
        connect(tasks_, &TaskPanel::StartRequested, this, &TForm1::StartTask);
        connect(tasks_, &TaskPanel::Closed, this, [this] { ShowTasks(false); });
    }
}

void TForm1::ShowTasks(bool shown)
{
    if (shown)
        MakeTasks();
    // Nothing to do when there is no panel to hide or it is already in the wanted state. This also
    // ends the second call that setChecked() below causes through the button's toggled signal.
    if (!tasks_ || shown == !tasks_->isHidden())
        return;
    tasks_->setVisible(shown);
    ui->TasksButton->setChecked(shown);
    // Sent after the panel's visibility has changed, because Extent() counts the panel only while
    // it is not hidden.
    emit ExtentChanged();
    CheckTasks();
}

QString TForm1::OpenTaskFile(const QString& path)
{
    // Showing comes first because it creates the panel the next line uses. The text that OpenFile
    // returns is handed on to the caller.
    ShowTasks(true);
    const QString fault = tasks_->OpenFile(path);
    CheckTasks();
    return fault;
}

// Gathers what the window shows at this moment and hands it to the task panel. It is called after
// the changes a task can depend on and costs next to nothing while the panel is closed.
void TForm1::CheckTasks()
{
    if (!tasks_ || tasks_->isHidden())
        return;
    LessonView view;
    view.classroom = &shot_;
    view.curvesShown = drawn_;
    if (ui->ReadOutLabel->isVisible()) {
        view.readOutColumn = hover_.x();
        view.samples = &DrawnSamples();
    }
    // Indexed by the value of Screen, so the names must keep the order of that enumeration.
    constexpr std::array<std::string_view, 4> Screens{"chart", "info", "pictures", "data"};
    view.screen = Screens[static_cast<std::size_t>(screen_)];
    // Declared outside the block because the view only points to it; it has to live until ValuesOf
    // has read the view.
    std::optional<SparcSnapshot> sparc;
    if (sparcWindow_ && sparcWindow_->isVisible()) {
        sparc = Snapshot(sparcWindow_->FitPanel()->Setting());
        view.sparc = &*sparc;
        constexpr std::array<std::string_view, 3> Tabs{"curve", "relation", "data"};
        // A tab widget without a current tab reports -1, which the clamp turns into 0; a value
        // above 2 becomes 2, so the index stays inside the three names.
        view.sparcTab = Tabs[static_cast<std::size_t>(std::clamp(sparcWindow_->Tabs()->currentIndex(), 0, 2))];
    }
    tasks_->Update(ValuesOf(view), separator_);
}

void TForm1::StartTask(const Task& task)
{
    if (screen_ != Screen::Chart)
        ShowScreen(Screen::Chart);
    if (task.window == TaskWindow::Sparc) {
        OpenSparcWindow();
        if (!task.galaxy.empty())
            sparcWindow_->SelectGalaxy(QString::fromStdString(task.galaxy));
        return;
    }
    // A name that is not found changes nothing, nor does the galaxy already chosen, whose sliders
    // stay as they are. Another galaxy is chosen through its button, which runs GalaxyChosen and
    // so starts from the preset.
    if (const GalaxyProfile* galaxy = FindGalaxy(task.galaxy); galaxy && galaxy != &CurrentGalaxy())
        GalaxyButton(*galaxy)->setChecked(true);
}

// INFO opens on its first page, the model.
void TForm1::OpenInfo()
{
    if (infoPage_ != InfoPage::Model)
        ShowInfoPage(InfoPage::Model);
    ShowScreen(Screen::Info);
    // With the focus on the closing button, Return leads straight back to the chart.
    ui->Button9->setFocus();
}

// Each page's buttons lead to the other two.
void TForm1::ShowInfoPage(InfoPage page)
{
    // Remembered for the two page buttons, which decide by it where to lead, and for Retranslate,
    // which shows the same page in the new language.
    infoPage_ = page;
    ui->Image8->setHtml(page == InfoPage::Mond       ? MondHtml()
                        : page == InfoPage::Glossary ? GlossaryHtml()
                                                     : InfoHtml());
    ui->InfoPageButton->setText(page == InfoPage::Mond ? tr("← Modell") : tr("MOND →"));
    ui->GlossaryButton->setText(page == InfoPage::Glossary ? tr("← Modell") : tr("Begriffe →"));
}

// The galaxy buttons' tips from the catalogue: the points the chart shows, at what distance.
void TForm1::ShowGalaxyToolTips()
{
    for (const GalaxyProfile& galaxy : Galaxies()) {
        GalaxyButton(galaxy)->setToolTip(
            tr("%1: %2 Messpunkte mit Fehlerbalken, für eine Entfernung von %3 Mpc.")
                .arg(ToQString(galaxy.name))
                .arg(ObservedPoints(galaxy).size())
                .arg(ToQString(FormatFixed(galaxy.distance, 3, 2, separator_))));
    }
}

void TForm1::OpenPictures()
{
    // The collage takes a moment to draw, so only those who open the screen wait for it.
    if (!collageDrawn_) {
        ui->Image7->setPixmap(QPixmap::fromImage(DrawGalaxyCollage()));
        // From now on the picture is kept, and Retranslate has to draw it again when the language
        // changes.
        collageDrawn_ = true;
    }
    ShowScreen(Screen::Pictures);
    ui->Button8->setFocus();
}

void TForm1::OpenData()
{
    ShowScreen(Screen::Data);
    ui->Button11->setFocus();
}

void TForm1::ClosePictures()
{
    ShowScreen(Screen::Chart);
    ui->Button1->setFocus();
    // Lets the chart screen appear before the calculation starts. Waiting input is handled here
    // too, so Recompute reads the controls only afterwards.
    QCoreApplication::processEvents();
    // CloseScreen does without this step. Here the curves are drawn again even if they had been
    // cleared before.
    Recompute();
}

void TForm1::CloseScreen()
{
    ShowScreen(Screen::Chart);
}

// One screen at a time; INFO and Bilder lie over the fit panel too, Daten leaves it free.
void TForm1::ShowScreen(Screen screen)
{
    const std::array<std::pair<Screen, QWidget*>, 3> screens{
        {{Screen::Info, ui->Panel8}, {Screen::Pictures, ui->Panel7}, {Screen::Data, ui->Panel9}}};
    // The other panels are hidden before the wanted one is shown, so two never lie over each
    // other. The chart has no panel in the list: for it all three are hidden and nothing is shown.
    for (const auto& [which, panel] : screens) {
        if (which != screen)
            panel->hide();
    }
    for (const auto& [which, panel] : screens) {
        if (which == screen)
            panel->show();
    }
    ui->FitPanel->setHidden(screen == Screen::Info || screen == Screen::Pictures);
    // Set before CheckTasks, which reports the current screen from this member.
    screen_ = screen;
    CheckTasks();
}

void TForm1::FirstActivation()
{
    // Makes this a step that runs once. Retranslate also tests it, so as not to show a chart
    // before the window has been active.
    activated_ = true;
    ShowChart(VelocityChart(Galaxies().front()));
    ui->Button1->setFocus();
}

SliderPositions TForm1::Sliders() const
{
    return {ui->ScrollBar1->value(), ui->ScrollBar2->value(), ui->ScrollBar3->value(),
            ui->ScrollBar4->value()};
}

// The budget's third row, there only while the gas is on.
void TForm1::ShowGasRow()
{
    const bool gas = shot_.state.Gas != nullptr;
    // The casts give the list one common element type, which the compiler cannot deduce from
    // different widget classes.
    for (QWidget* widget : {static_cast<QWidget*>(ui->GasLabel), static_cast<QWidget*>(ui->GasBar),
                            static_cast<QWidget*>(ui->GasMassLabel), static_cast<QWidget*>(ui->GasShareEdit)})
        widget->setVisible(gas);
    ui->GasMassLabel->setText(gas ? tr("%1 Mrd.").arg(QString::fromStdString(shot_.texts.masses.gas)) : QString());
    ui->GasShareEdit->setText(QString::fromStdString(shot_.texts.shares.gas));
}

// Each bar that really moves signals at once, so SliderMoved can run while some bars are new and
// others still old. Callers that want a single calculation set presetActive_ first.
void TForm1::SetSliders(const SliderPositions& positions)
{
    ui->ScrollBar1->setValue(positions.p1);
    ui->ScrollBar2->setValue(positions.p2);
    ui->ScrollBar3->setValue(positions.p3);
    ui->ScrollBar4->setValue(positions.p4);
}

void TForm1::ShowFit()
{
    const FitLine& total = shot_.total;
    ui->FitQualityLabel->setText(ToQString(FitText(total.quality, separator_, total.parameters)));
    ui->FitBoundLabel->setText(ToQString(BoundText(total.atBound, QtTranslate())));
    QString mondText;
    QString mondBound;
    std::vector<Residual> mond;
    // Without MOND the texts and the residuals stay empty, which clears what an earlier fit left
    // in the labels and the strip.
    if (shot_.mond) {
        mondText = ToQString(FitText(shot_.mond->quality, separator_, shot_.mond->parameters));
        mondBound = OwnDiskText(shot_.mondDisk, ToQString(BoundText(shot_.mond->atBound, QtTranslate())));
        mond = shot_.mond->residuals;
    }
    ui->MondFitLabel->setText(mondText);
    ui->MondBoundLabel->setText(mondBound);
    ShowFitCaption(shot_.mondDisk.has_value());
    ui->ResidualStrip1->SetResiduals(total.residuals, std::move(mond));
}

void TForm1::ClearFit()
{
    for (QLabel* label : {ui->FitQualityLabel, ui->FitBoundLabel, ui->MondFitLabel, ui->MondBoundLabel})
        label->clear();
    ui->ResidualStrip1->Clear();
    ShowFitCaption(false);
}

// While MOND has a disk of its own, the caption says which model the sliders set.
void TForm1::ShowFitCaption(bool mondHasItsDisk)
{
    ui->FitCaptionLabel->setText(mondHasItsDisk ? tr("Dunkle Materie (die Regler):")
                                                : tr("Gesamtkurve mit Dunkler Materie:"));
    ui->FitCaptionLabel->adjustSize();
}

// Samples the curves of the snapshot at the first request and keeps the result, so moving the
// mouse does not sample again. The reference holds until the next drawing or clearing resets
// samples_.
const std::vector<CurveSamples>& TForm1::DrawnSamples()
{
    // A lasting empty list, so that a reference can be returned for a cleared chart as well.
    static const std::vector<CurveSamples> none;
    if (!drawn_)
        return none;
    if (!samples_)
        samples_ = Samples(shot_);
    return *samples_;
}

void TForm1::ShowReadOut(QPoint plotPixel)
{
    // Kept so that the read-out can be renewed at the same place when curves, chart state or
    // language change without a mouse movement.
    hover_ = plotPixel;
    const bool velocity = !ui->RadioButton3->isChecked();
    // Measured points belong to the velocity chart; in the mass view the read-out gets none.
    const ObservedPoint* point =
        velocity ? ObservedPointNear(ObservedPoints(CurrentGalaxy()), plotPixel) : nullptr;
    QLabel* label = ui->ReadOutLabel;
    label->setText(ToQString(ReadOutHtml(plotPixel.x(), DrawnSamples(), velocity ? CurveMode::Velocity : CurveMode::Mass,
                                         point, separator_, QtTranslate())));
    label->adjustSize();

    // Beside the pointer, on the side where the plot has room for it.
    const QRect plot = ui->PaintBox1->geometry();
    // Turned from plot pixels into the coordinates of the plot's parent, in which the label is
    // placed.
    const QPoint pointer = plot.topLeft() + plotPixel;
    QPoint at = pointer + ReadOutOffset;
    // With the plot's right edge at 600, the pointer at 550 and a label 100 wide, 550 + 14 + 100 =
    // 664 is too far, so the label goes to 550 - 14 - 100 = 436. The height is treated alike.
    if (at.x() + label->width() > plot.right())
        at.setX(pointer.x() - ReadOutOffset.x() - label->width());
    if (at.y() + label->height() > plot.bottom())
        at.setY(pointer.y() - ReadOutOffset.y() - label->height());
    label->move(at);
    label->show();
    label->raise();
    CheckTasks();
}

void TForm1::CopyChart()
{
    if (chart_.isNull())
        return;
    // The copy is made from the picture at its designed size, whatever the scale of the window.
    QGuiApplication::clipboard()->setImage(ChartWithCurves(chart_, curves_));
}

void TForm1::ShowChart(const QImage& chart)
{
    chart_ = chart;
    ShowChartAtScale();
}

// Enlarged, the picture is drawn afresh at the window's scale, its lettering and points as
// sharp as the curves over it; at the designed size and below it is the designed picture.
void TForm1::ShowChartAtScale()
{
    if (chart_.isNull())
        return;
    if (viewScale_ <= 1) {
        ui->Image1->setPixmap(QPixmap::fromImage(chart_));
        return;
    }
    const CurveMode mode = ui->RadioButton3->isChecked() ? CurveMode::Mass : CurveMode::Velocity;
    QPixmap enlarged = QPixmap::fromImage(DrawChart(CurrentGalaxy(), mode, ChartBackgrounds()[0], viewScale_));
    // The ratio makes the larger picture take up the designed size: 900 pixels for a chart 600
    // wide give 1.5, so it still covers 600 units and stays aligned with the curves.
    enlarged.setDevicePixelRatio(static_cast<qreal>(enlarged.width()) / chart_.width());
    ui->Image1->setPixmap(enlarged);
}

void TForm1::ShowNotices()
{
    QStringList lines;
    for (const Notice notice : shot_.notices)
        lines << QString::fromStdString(NoticeText(notice));
    if (lines.isEmpty()) {
        ui->NoticeLabel->hide();
        return;
    }
    ui->NoticeLabel->setText(lines.join(QLatin1Char('\n')));
    ui->NoticeLabel->adjustSize();
    const QRect plot = ui->PaintBox1->geometry();
    // Centred over the plot, which needs the label's width after adjustSize(). A plot at x = 10,
    // 600 wide, puts a label 200 wide at 10 + 400 / 2 = 210.
    ui->NoticeLabel->move(plot.x() + (plot.width() - ui->NoticeLabel->width()) / 2,
                          plot.y() + NoticeTop);
    ui->NoticeLabel->show();
}

void TForm1::ReadDecimalSeparator()
{
    // The numbers formatted in this class take their decimal mark from this member, so it must be
    // read before the texts that contain them are set.
    separator_ = locale().decimalPoint().toStdString();
}

// In the words of the language, with the decimal separator of every other number.
void TForm1::ShowDiskThickness()
{
    ui->Label1->setText(
        tr("Dicke der Scheibe:   d = %1 kpc").arg(ToQString(FormatFixed(StatedDiskThicknessKpc, 2, 1, separator_))));
    ui->Label1->adjustSize();
}

QRadioButton* TForm1::GalaxyButton(const GalaxyProfile& galaxy) const
{
    // The result is used without a test for null, so the layout must contain a radio button for
    // each name in the table.
    return findChild<QRadioButton*>(GalaxyButtonName(galaxy));
}

QRadioButton* TForm1::HaloButton(HaloProfile profile) const
{
    return findChild<QRadioButton*>(HaloButtonName(profile));
}

HaloProfile TForm1::CheckedProfile() const
{
    for (const HaloProfileEntry& entry : HaloProfiles()) {
        if (HaloButton(entry.profile)->isChecked())
            return entry.profile;
    }
    // With no button checked the last profile counts; CurrentGalaxy() falls back to the first
    // galaxy in the same case.
    return HaloProfiles().back().profile;
}

double TForm1::VelocityScale() const
{
    return static_cast<double>(CurrentGalaxy().velocityChart.plotScale);
}

const GalaxyProfile& TForm1::CurrentGalaxy() const
{
    for (const GalaxyProfile& galaxy : Galaxies()) {
        if (GalaxyButton(galaxy)->isChecked())
            return galaxy;
    }
    return Galaxies().front();
}

void TForm1::ShowBars(const BarWidthPair& widths)
{
    ui->Shape1->resize(widths.halo, ui->Shape1->height());
    ui->Shape2->resize(widths.disk, ui->Shape2->height());
    ui->GasBar->resize(widths.gas, ui->GasBar->height());
}

// Tab and Shift+Tab go round the window's controls. Inside the scaling view the chain would run
// out of the form at either end and leave the keyboard nowhere.
bool TForm1::focusNextPrevChild(bool next)
{
    QList<QWidget*> chain;
    // The focus chain is a ring through the whole window, so the walk starts after the form and
    // ends on coming back to it. It may pass widgets outside the form, which isAncestorOf() sorts
    // out.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || !isAncestorOf(w))
            continue;
        // A group of radio buttons is one stop, at its checked button.
        if (const auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->autoExclusive() && !radio->isChecked())
            continue;
        chain << w;
    }
    if (chain.isEmpty())
        return false;
    // The index is -1 when the focus is on none of the stops; then Tab goes to the first and
    // Shift+Tab to the last.
    const qsizetype at = chain.indexOf(focusWidget());
    const qsizetype count = chain.size();
    // Going back adds count - 1 instead of subtracting 1, which keeps the remainder from becoming
    // negative. With five stops, 4 forward gives 5 % 5 = 0 and 0 back gives 4 % 5 = 4.
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool TForm1::event(QEvent* event)
{
    // The scale reaches the form as a dynamic property, so setting that property is all it takes
    // to have the chart redrawn.
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == ViewScaleProperty) {
        // The chart is drawn afresh only for a scale that differs from the last one. Whatever was
        // handled here, the event still goes on to QWidget.
        if (const qreal scale = property(ViewScaleProperty).toReal(); scale != viewScale_) {
            viewScale_ = scale;
            ShowChartAtScale();
        }
    }
    if (event->type() == QEvent::WindowActivate && !activated_)
        FirstActivation();
    return QWidget::event(event);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        // Read first, since the two texts below are formatted with it.
        ReadDecimalSeparator();
        ShowDiskThickness();
        ShowGalaxyToolTips();
    }
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

// Every text anew in the language now installed, the state of the window as it was.
void TForm1::Retranslate()
{
    // This puts the layout's own texts back, including those the program had replaced, so the
    // texts that depend on galaxy, page or numbers have to be set again after it.
    ui->retranslateUi(this);
    ApplyFonts();
    ShowDiskThickness();
    ui->Label9->setText(QString::fromStdString(DarkMatterLabel(CurrentGalaxy())));
    ShowInfoPage(infoPage_);
    ShowToolTips(*this, ClassroomToolTips());
    ShowGalaxyToolTips();
    ui->Image9->setHtml(DatenHtml());
    ui->Label18->setText(CreditLine());
    ui->Label18->adjustSize();
    // After ShowToolTips, which would otherwise put the ordinary tip back over the reason why
    // there is no gas.
    ShowGasAvailability();
    copyAction_->setText(tr("Diagramm kopieren"));
    ShowLanguage();

    // Their texts change with the language: drawn again when next shown.
    velocityCharts_.fill(QImage());
    // The stored charts are emptied before ShowChart, so the one on show is drawn with the new
    // lettering.
    massChart_ = QImage();
    if (activated_)
        ShowChart(ui->RadioButton3->isChecked() ? MassChart() : VelocityChart(CurrentGalaxy()));
    if (collageDrawn_)
        ui->Image7->setPixmap(QPixmap::fromImage(DrawGalaxyCollage()));

    if (!ui->NoticeLabel->isHidden())
        ShowNotices();
    // After "Löschen" the fit texts are empty and must remain so; shot_ still holds the old fit.
    if (drawn_)
        ShowFit();
    ui->ResidualStrip1->update();
    if (ui->ReadOutLabel->isVisible())
        ShowReadOut(hover_);
}

void TForm1::ShowGasAvailability()
{
    // An enabled box means the gas data are there, and it keeps its ordinary tip.
    if (ui->GasCheckBox->isEnabled())
        return;
    const CatalogueLoad& catalogue = SparcCatalogue();
    // Two cases are told apart: a file that could not be used is named with the cause, otherwise
    // the tip names the folder in which the files were looked for.
    ui->GasCheckBox->setToolTip(
        catalogue.failure
            ? tr("Keine Gasdaten: %1")
                  .arg(QString::fromStdString(RotmodFailureText(catalogue.failedFile, *catalogue.failure)))
            : tr("Die Gasdaten (SPARC-Dateien) wurden nicht gefunden in %1")
                  .arg(QString::fromStdString(SparcDataDirectory().string())));
}

void TForm1::ShowLanguage()
{
    // The tick follows the installed language rather than the click, so it is right even when the
    // language was changed from somewhere else.
    for (QAction* action : languageActions_->actions())
        action->setChecked(action->data().toInt() == static_cast<int>(CurrentLanguage()));
    ui->LanguageButton->setText(QString::fromUtf8(Entry(CurrentLanguage()).name));
}
