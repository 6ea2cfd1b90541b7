// SPDX-License-Identifier: GPL-3.0-or-later
#include "SparcWindow.h"

#include "FocusMark.h"
#include "GalaxyFit.h"
#include "Language.h"
#include "LessonPrint.h"
#include "ParameterControl.h"
#include "Remembered.h"
#include "SparcCatalogue.h"
#include "SparcFitPanel.h"
#include "SparcNames.h"
#include "SettingHistory.h"
#include "SparcPlots.h"
#include "Texts.h"
#include "ToolTips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeView>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {

// The size of a new window where the screen has room for it.
constexpr QSize PreferredSize(1280, 800);

// The least size of each plot, small enough that the window fits a 1024 × 768 screen.
constexpr QSize LeastPlotSize(360, 340);

// Turns the limits of a fit into those of its control. With a unit of 1e-10, a limit of 1.2e-10
// m/s² becomes 1.2 on the slider; Model() and SetModel() convert values the same way.
ParameterControl::Range RangeOf(const ControlRow& row)
{
    const FitParameterInfo& info = Info(row.parameter);
    return {info.minimum / row.unit, info.maximum / row.unit, info.logarithmic, row.decimals};
}

// The stored geometry, splitter and galaxy lie under this name; with another one, the values saved
// so far would not be found.
const char* const SettingsGroup = "SparcWindow";

QSettings Settings() { return RememberedSettings(); }

QString Name(const GalaxyData& galaxy) { return QString::fromStdString(galaxy.name); }

// A parameter's controls and result row are named for its key: "upsilon_disk_slider", ….
std::string ControlName(FitParameter parameter, std::string_view part)
{
    return std::string(Info(parameter).key) + '_' + std::string(part);
}

// The whole catalogue at SPARC's Υ, each choice of points computed once.
struct CatalogueCloud {
    AccelerationCloud cloud;
    int galaxies;
};

// The first call computes both choices, and later ones return references that stay valid until the
// program ends. Switching the cut therefore costs only the drawing.
const CatalogueCloud& CatalogueCloudOf(RelationPoints which)
{
    const auto make = [](RelationPoints points) {
        const CatalogueRelation relation = CatalogueAccelerations(SparcCatalogue().galaxies, points);
        return CatalogueCloud{MakeAccelerationCloud(relation.points), relation.galaxies};
    };
    static const CatalogueCloud all = make(RelationPoints::All);
    static const CatalogueCloud precise = make(RelationPoints::PreciseVelocity);
    return which == RelationPoints::All ? all : precise;
}

// The Daten tab, a block at a time so that a translation keeps the markup around it.
const std::array<const char*, 10> DataNote{{
    QT_TRANSLATE_NOOP("SparcWindow", "<h3>Die Daten</h3>"),
    QT_TRANSLATE_NOOP("SparcWindow", "<p>Die 175 Galaxien stammen aus der Datenbank <b>SPARC</b> (Spitzer Photometry and Accurate\n"
                      "Rotation Curves): F. Lelli, S. S. McGaugh &amp; J. M. Schombert 2016, <i>The Astronomical\n"
                      "Journal</i> 152, 157. Zu jeder Galaxie gibt es die gemessene Rotationskurve und deren\n"
                      "Massenmodelle, Punkt für Punkt bei den gemessenen Radien.</p>"),
    QT_TRANSLATE_NOOP("SparcWindow", "<li><b>Messpunkte</b>: die Rotationsgeschwindigkeit V<sub>obs</sub> aus der 21-cm-Linie des\n"
                      "neutralen Wasserstoffs (bei einigen Galaxien innen aus Hα), mit ihrem Fehler.</li>"),
    QT_TRANSLATE_NOOP("SparcWindow", "<li><b>Gas</b>: die Geschwindigkeit, die das Gas allein hervorrufen würde: neutraler Wasserstoff\n"
                      "(HI) mit dem Helium-Anteil (Faktor 1,33).</li>"),
    QT_TRANSLATE_NOOP("SparcWindow", "<li><b>Sternscheibe</b> und <b>Bulge</b>: aus dem Licht bei 3,6 µm (Spitzer-Weltraumteleskop),\n"
                      "berechnet für ein Masse-Leuchtkraft-Verhältnis Υ = 1 M<sub>☉</sub>/L<sub>☉</sub> und hier mit\n"
                      "Υ<sub>Scheibe</sub> und Υ<sub>Bulge</sub> skaliert; V² wächst mit Υ. Übliche Werte sind\n"
                      "0,5 und 0,7 (McGaugh &amp; Schombert 2014).</li>"),
    QT_TRANSLATE_NOOP("SparcWindow", "<li><b>Halo</b>: das gewählte Profil der Dunklen Materie mit Dichte und Skalenradius;\n"
                      "<b>Gesamt</b>: V² = V<sub>Gas</sub>² + V<sub>Scheibe</sub>² + V<sub>Bulge</sub>² + V<sub>Halo</sub>².\n"
                      "Gas mit negativem V² (es zieht nach außen, weil seine Flächendichte zur Mitte hin\n"
                      "abnimmt: eine Senke in der Mitte, nicht unbedingt ein Loch) wird als negative\n"
                      "Geschwindigkeit gezeichnet.</li>"),
    QT_TRANSLATE_NOOP("SparcWindow", "<li><b>MOND</b>: nur die sichtbare Materie (Gas, Scheibe, Bulge), mit der gewählten\n"
                      "Interpolationsfunktion und a<sub>0</sub>.</li>"),
    QT_TRANSLATE_NOOP("SparcWindow", "<p>Die Entfernungen sind die der SPARC-Datenbank; die Galaxien des Unterrichtsfensters\n"
                      "können dort mit anderen Entfernungen stehen, so dass Radien und Massen etwas abweichen.</p>"),
    QT_TRANSLATE_NOOP("SparcWindow", "<p>Eine Anpassung mit dem NFW-Profil nennt außerdem die Konzentration\n"
                      "c<sub>200</sub> = r<sub>200</sub>/r<sub>s</sub>, V<sub>200</sub> und M<sub>200</sub>; in\n"
                      "r<sub>200</sub> ist die mittlere Dichte 200-mal die kritische Dichte des Universums\n"
                      "(H<sub>0</sub> = 73 km/s/Mpc, wie bei den SPARC-Entfernungen). Daneben steht, was\n"
                      "ΛCDM-Simulationen bei dieser Masse erwarten: die c–M-Relation von A. A. Dutton &amp;\n"
                      "A. V. Macciò 2014, <i>Monthly Notices of the Royal Astronomical Society</i> 441, 3359\n"
                      "(Planck-Kosmologie, z = 0), log<sub>10</sub> c<sub>200</sub> = 0,905 − 0,101 ·\n"
                      "log<sub>10</sub>(M<sub>200</sub> / 10<sup>12</sup> h<sup>−1</sup> M<sub>☉</sub>) mit h = 0,73,\n"
                      "und ihre Streuung von 0,11 dex. Ihre Anpassung setzt Plancks h = 0,671 voraus; mit\n"
                      "h = 0,73 liegt das erwartete c<sub>200</sub> um 0,85 % niedriger.</p>"),
    QT_TRANSLATE_NOOP("SparcWindow", "<p>Die Beschleunigungsrelation (zweites Blatt) folgt S. S. McGaugh, F. Lelli &amp;\n"
                      "J. M. Schombert 2016, <i>Physical Review Letters</i> 117, 201101. Sie zeigt 3389 der 3391\n"
                      "Messpunkte: bei den beiden innersten Punkten von UGC 1281 ist V<sub>bar</sub>² bei\n"
                      "Υ<sub>Scheibe</sub> = 0,5 negativ (das Gas zieht dort nach außen), und eine Beschleunigung\n"
                      "g<sub>bar</sub> ≤ 0 hat auf den logarithmischen Achsen keinen Platz. McGaugh, Lelli &amp;\n"
                      "Schombert nahmen nach Qualitätsschnitten 2693 Punkte von 153 Galaxien: ohne die Galaxien\n"
                      "der Güteklasse Q = 3 und die mit weniger als 30° Neigung, und ohne Punkte, deren\n"
                      "Geschwindigkeit ungenauer als 10 % ist. Nur den letzten Schnitt erlauben die Dateien; das\n"
                      "Kästchen unter dem Diagramm wendet ihn an.</p>"),
}};

// The galaxies a search finds: by name as GalaxyNameMatches finds them, or by the distance or
// number of points as written in the list.
class GalaxySearch : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Blanks around the text do not count. An empty text is contained in every cell, so it lets
    // all galaxies through.
    void Search(const QString& typed)
    {
        typed_ = typed.trimmed();
        invalidateFilter();
    }

protected:
    // The name comes from the item's data; the other columns are compared as displayed. A distance
    // shown as "13,80" is thus found by "13,8" and not by "13.8". Needs a source model, which
    // MakeList() sets before anything is typed.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const QAbstractItemModel& galaxies = *sourceModel();
        if (GalaxyNameMatches(galaxies.index(row, 0, parent).data(Qt::UserRole).toString().toStdString(),
                              typed_.toStdString()))
            return true;
        for (int column = 1; column < galaxies.columnCount(parent); ++column) {
            if (galaxies.index(row, column, parent).data().toString().contains(typed_, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

private:
    QString typed_;
};

}  // namespace

// The main window's form lives in a scaled graphics scene, which would take in a child
// window too; this one is a window of its own.
SparcWindow::SparcWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::BypassGraphicsProxyWidget)
{
    Translated([this] { setWindowTitle(tr("SPARC-Galaxien")); });
    splitter_ = new QSplitter(Qt::Horizontal, this);
    // The order fixes the splitter's indexes: list 0, plots 1, controls 2. The handlers connected
    // while the list is built reach into the plots and controls, which works because no galaxy is
    // chosen until all three parts exist.
    splitter_->addWidget(MakeList());
    splitter_->addWidget(MakePlots());
    QScrollArea* controls = MakeControls();
    splitter_->addWidget(controls);
    // The plots take the width gained when the window grows.
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter_);

    // The least size shows every column and the whole right column without scrolling; the
    // scroll bar is there for a window manager that makes the window smaller still.
    const QMargins margins = layout->contentsMargins();
    // Takes the larger of the layout's own least height and that of the controls with the margins:
    // controls 700 high with margins of 9 and 9 need 718. Set before the size below, because
    // DefaultSize() reads it.
    setMinimumSize(layout->totalMinimumSize().expandedTo(
        QSize(0, controls->widget()->minimumSizeHint().height() + margins.top() + margins.bottom())));

    QSettings settings = Settings();
    settings.beginGroup(QLatin1String(SettingsGroup));
    // On the first run the stored value is empty, restoreGeometry() returns false and the default
    // size applies.
    if (!restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray()))
        resize(DefaultSize());
    splitter_->restoreState(settings.value(QStringLiteral("splitter")).toByteArray());

    // Fills the grey points and their count; ShowNumbers() then writes the distances, which are
    // blank in the list until that call. Both come before the first galaxy is drawn.
    ShowCatalogue();
    ShowNumbers();
    // The galaxy of the last run, else the first.
    const QModelIndexList last = filtered_->match(filtered_->index(0, 0), Qt::UserRole,
                                                  settings.value(QStringLiteral("galaxy")), 1, Qt::MatchExactly);
    // Choosing a row leads through currentChanged to ShowCurrentGalaxy() and the first drawing.
    // With an empty catalogue the index is invalid and no galaxy is chosen.
    list_->setCurrentIndex(last.isEmpty() ? filtered_->index(0, 0) : last.front());

    NameControls();
    // Made after the first galaxy is drawn, so that start is no step in the history; Redraw()
    // tests the pointer for this reason. The functions handed over read the state, put a state
    // back and tell whether a slider is being held.
    history_ = new SettingHistory<SparcLesson>(
        *this, [this] { return Lesson(); }, [this](const SparcLesson& lesson) { ShowLesson(lesson); },
        [this] {
            return std::ranges::any_of(controls_, [](const auto& control) { return control.second->Slider()->isSliderDown(); });
        });
    // Letting go of a slider changes no value, so Redraw() would not run and the history would not
    // hear that the drag is over.
    for (const auto& [parameter, control] : controls_)
        connect(control->Slider(), &QSlider::sliderReleased, history_, &SettingHistoryBase::Changed);
    new PrintAction(*this, [this] { return PrintedPage(); });
    MakeLanguageButton();
    // Registered after the window's other texts, so on a change of language it runs when they are
    // already in the new one.
    Translated([this] { ShowToolTips(); });
    // The result table's rows come and go with each fit, and their texts with the language.
    QAbstractItemModel* results = fitPanel_->FitTable()->model();
    // Rows are announced before their cells have a text, and the tips are chosen by that text. The
    // queued call runs from the event loop, after the panel has filled the table.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::columnsInserted})
        connect(results, signal, this, &SparcWindow::ShowResultToolTips, Qt::QueuedConnection);
    connect(results, &QAbstractItemModel::headerDataChanged, this, &SparcWindow::ShowResultToolTips,
            Qt::QueuedConnection);
    new FocusMark(*this);
}

// Gives the controls names that do not change with the language. It reads controls_ and the fit
// panel, so the three parts of the window must have been built.
void SparcWindow::NameControls()
{
    filter_->setObjectName(QStringLiteral("SearchField"));
    list_->setObjectName(QStringLiteral("GalaxyList"));
    readOut_->setObjectName(QStringLiteral("ReadOut"));
    relationCount_->setObjectName(QStringLiteral("RelationCount"));
    haloChooser_->setObjectName(QStringLiteral("HaloChooser"));
    mondBox_->setObjectName(QStringLiteral("MondBox"));
    interpolationChooser_->setObjectName(QStringLiteral("InterpolationChooser"));
    for (const auto& [parameter, control] : controls_) {
        control->Slider()->setObjectName(QString::fromStdString(ControlName(parameter, "slider")));
        control->SpinBox()->setObjectName(QString::fromStdString(ControlName(parameter, "box")));
    }
    const SparcFitPanel& panel = *fitPanel_;
    panel.DarkMatterFitButton()->setObjectName(QStringLiteral("DarkMatterFitButton"));
    panel.MondFitButton()->setObjectName(QStringLiteral("MondFitButton"));
    panel.CancelFitButton()->setObjectName(QStringLiteral("CancelFitButton"));
    panel.FreeAlphaBox()->setObjectName(QStringLiteral("FreeAlphaBox"));
    panel.FreeA0Box()->setObjectName(QStringLiteral("FreeA0Box"));
    panel.FitStatus()->setObjectName(QStringLiteral("FitStatus"));
    panel.FitTable()->setObjectName(QStringLiteral("FitTable"));
    // Tab moves on to the next control, not from cell to cell; the arrow keys move in the table.
    panel.FitTable()->setTabKeyNavigation(false);
}

void SparcWindow::MakeLanguageButton()
{
    // Each language under its own name, on a button beside the tabs and in the window's
    // context menu, as in the main window.
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("LanguageButton"));
    auto* menu = new QMenu(button);
    for (const LanguageEntry& entry : Languages()) {
        auto* action = menu->addAction(QString::fromUtf8(entry.name));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [language = entry.language] { UseLanguage(language); });
        // The same action serves the button's menu and, through the policy set below, the window's
        // context menu, so both show the same check mark.
        addAction(action);
    }
    button->setMenu(menu);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    tabs_->setCornerWidget(button, Qt::TopRightCorner);
    // Text and check marks are taken from the current language, not from the click, so a language
    // chosen elsewhere shows here as well. The menu holds just the actions added above, in the
    // order of Languages(), which lets one index serve both.
    Translated([button, menu] {
        button->setText(QString::fromUtf8(Entry(CurrentLanguage()).name));
        for (std::size_t i = 0; i < Languages().size(); ++i)
            menu->actions()[static_cast<qsizetype>(i)]->setChecked(Languages()[i].language == CurrentLanguage());
    });
}

// Besides the named widgets, this sets the tips of parts that are no widgets: the tabs and the
// columns of the list. The arrays below follow the order in which tabs and columns are added, so a
// new tab or column needs its entry at the same place.
void SparcWindow::ShowToolTips()
{
    ::ShowToolTips(*this, SparcToolTips());
    const auto tip = [](const char* name) { return ToolTipOf(SparcToolTips(), name); };
    const std::array<const char*, 3> tabs{"CurveTab", "RelationTab", "DataTab"};
    for (std::size_t i = 0; i < tabs.size(); ++i)
        tabs_->setTabToolTip(static_cast<int>(i), tip(tabs[i]));
    const std::array<const char*, 3> columns{"GalaxyColumn", "DistanceColumn", "PointsColumn"};
    for (std::size_t i = 0; i < columns.size(); ++i)
        galaxies_->horizontalHeaderItem(static_cast<int>(i))->setToolTip(tip(columns[i]));
    ShowResultToolTips();
}

// Rows have no fixed place, since they depend on the fits shown, so each is recognised by the text
// in its first column. The texts compared here have to match those the fit panel writes, in the
// same language.
void SparcWindow::ShowResultToolTips()
{
    const auto tip = [](const char* name) { return ToolTipOf(SparcToolTips(), name); };
    // Setting an unchanged tip again would signal a change of the header and come back here.
    const auto set = [](QTableWidgetItem* item, const QString& text) {
        if (item && item->toolTip() != text)
            item->setToolTip(text);
    };
    QTableWidget& table = *fitPanel_->FitTable();
    const std::array<const char*, 3> columns{"QuantityColumn", "DarkMatterColumn", "MondColumn"};
    // The table may have fewer columns than there are names, for example before a fit.
    for (int column = 0; column < std::min(table.columnCount(), int(columns.size())); ++column)
        set(table.horizontalHeaderItem(column), tip(columns[static_cast<std::size_t>(column)]));
    // The one translated row name is looked up in the fit panel's context, as the panel's own text
    // is.
    const std::array<std::pair<QString, const char*>, 9> named{{
        {QStringLiteral("χ²"), "ChiSquareRow"},
        {QStringLiteral("N"), "PointsRow"},
        {QStringLiteral("k"), "FreeParametersRow"},
        {QStringLiteral("N − k"), "DegreesOfFreedomRow"},
        {QStringLiteral("χ²/(N − k)"), "ReducedChiSquareRow"},
        {QStringLiteral("c200"), "ConcentrationRow"},
        {QCoreApplication::translate("SparcFitPanel", "c200 erwartet (ΛCDM)"), "ExpectedConcentrationRow"},
        {QStringLiteral("V200 (km/s)"), "VirialVelocityRow"},
        {QStringLiteral("M200 (M☉)"), "VirialMassRow"},
    }};
    // The two leading blanks belong to the source text; without them the translation would not be
    // found.
    const QString atBound = QCoreApplication::translate("SparcFitPanel", "  (am Rand des Reglers)");
    for (int row = 0; row < table.rowCount(); ++row) {
        const QTableWidgetItem* name = table.item(row, 0);
        if (!name)
            continue;
        QString explained;
        for (const auto& [text, key] : named) {
            if (name->text() == text)
                explained = tip(key);
        }
        // Parameter rows are matched by their translated name and take the tip of their key,
        // "upsilon_disk_row" for the disk. A row that matches nothing gets an empty tip, which
        // also removes an old one.
        for (const ControlRow& parameter : ControlRows()) {
            if (name->text() == ParameterName(parameter.parameter))
                explained = tip(ControlName(parameter.parameter, "row").c_str());
        }
        // The whole row shares one explanation. A value marked as lying at its bound gets a
        // further sentence; the first column holds the name and is left out of that test.
        for (int column = 0; column < table.columnCount(); ++column) {
            QTableWidgetItem* cell = table.item(row, column);
            const bool bound = column > 0 && cell && cell->text().contains(atBound);
            set(cell, bound ? explained + tip("AtBoundValue") : explained);
        }
    }
}

// A window closed before has saved its geometry in closeEvent() and is hidden by now. One still
// visible, as when the program ends, is saved here.
SparcWindow::~SparcWindow()
{
    if (isVisible())
        SaveGeometry();
}

// Sets the texts now and keeps the function for later changes of language. The call to tr() has to
// stand inside the function, and the widgets it captures have to live as long as the window.
void SparcWindow::Translated(std::function<void()> setTexts)
{
    setTexts();
    texts_.push_back(std::move(setTexts));
}

// The functions run in the order they were registered. Numbers depend on the locale, so the
// distances are written again, and Redraw() renews the title and clears a read-out that still has
// the old decimal sign.
void SparcWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) {
        for (const auto& setTexts : texts_)
            setTexts();
        ShowNumbers();
        Redraw();
    }
    QWidget::changeEvent(event);
}

void SparcWindow::ShowNumbers()
{
    // QCustomPlot keeps a locale of its own, without group separators, which a change of the
    // window's does not reach.
    QLocale plotNumbers = locale();
    // Without this a tick at 1000 would read "1.000" in German.
    plotNumbers.setNumberOptions(QLocale::OmitGroupSeparator);
    curveView_->setLocale(plotNumbers);
    relationView_->setLocale(plotNumbers);
    curveView_->Retranslate();
    relationView_->Retranslate();
    for (int row = 0; row < galaxies_->rowCount(); ++row) {
        // The text is made from the stored number, not from the old text, so repeated changes of
        // language lose nothing: 13.8 becomes "13,80" or "13.80".
        QStandardItem* distance = galaxies_->item(row, 1);
        distance->setText(locale().toString(distance->data(Qt::UserRole).toDouble(), 'f', 2));
    }
}

bool SparcWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys choose a galaxy from the search field too, which keeps the focus for typing.
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The list handles the key at once while the focus stays in the search field.
            // Returning true keeps the field from handling it a second time.
            QCoreApplication::sendEvent(list_, event);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Saved while the window is still shown; the destructor skips a window that is hidden by then.
void SparcWindow::closeEvent(QCloseEvent* event)
{
    SaveGeometry();
    QWidget::closeEvent(event);
}

// On a free area of 1024 × 768, a title bar of 30 and a border of 1 leave 1022 × 736, and the
// window takes that instead of 1280 × 800. The least size wins over the screen, and without a
// screen the preferred size stands.
QSize SparcWindow::DefaultSize() const
{
    // A window manager does not shrink a new window to the screen, and without one nothing
    // keeps it there: stay inside the screen's free area with room for a frame and title bar.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    QSize free = PreferredSize;
    if (screen) {
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        free = screen->availableGeometry().size() - QSize(2 * border, titleBar + 2 * border);
    }
    return PreferredSize.boundedTo(free).expandedTo(minimumSize());
}

void SparcWindow::SaveGeometry() const
{
    QSettings settings = Settings();
    settings.beginGroup(QLatin1String(SettingsGroup));
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("splitter"), splitter_->saveState());
    // With no galaxy chosen, as after a search without a hit, the name stored earlier stays.
    if (galaxy_)
        settings.setValue(QStringLiteral("galaxy"), Name(*galaxy_));
}

// Builds the search field, the messages and the list. The widget is returned without a parent; the
// splitter takes it over.
QWidget* SparcWindow::MakeList()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    filter_ = new QLineEdit;
    Translated([this] { filter_->setPlaceholderText(tr("Suchen: Name, Entfernung, Punkte")); });
    filter_->setClearButtonEnabled(true);
    // Sends the field's key presses through eventFilter(), which passes the arrow keys on to the
    // list.
    filter_->installEventFilter(this);
    layout->addWidget(filter_);

    // Without the catalogue the list stays empty; the window says why.
    catalogueProblem_ = new QLabel;
    catalogueProblem_->setWordWrap(true);
    catalogueProblem_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path must not widen the window: it wraps at blanks, the tool tip holds it whole.
    catalogueProblem_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    catalogueProblem_->setStyleSheet(QStringLiteral("color: rgb(170, 0, 0);"));
    // The label is hidden unless reading failed, and its text is then set in each language by the
    // function below.
    catalogueProblem_->setVisible(SparcCatalogue().failure.has_value());
    Translated([this] {
        const CatalogueLoad& catalogue = SparcCatalogue();
        if (!catalogue.failure)
            return;
        catalogueProblem_->setText(
            tr("Die SPARC-Galaxien können nicht gelesen werden: %1")
                .arg(QString::fromStdString(RotmodFailureText(catalogue.failedFile, *catalogue.failure))));
        catalogueProblem_->setToolTip(catalogueProblem_->text());
    });
    layout->addWidget(catalogueProblem_);

    // Columns: name 0, distance 1, number of points 2. ShowNumbers(), the search and the tool tips
    // rely on this order.
    galaxies_ = new QStandardItemModel(this);
    Translated([this] { galaxies_->setHorizontalHeaderLabels({tr("Galaxie"), QStringLiteral("D (Mpc)"), tr("Punkte")}); });
    for (const GalaxyData& galaxy : SparcCatalogue().galaxies) {
        auto* name = new QStandardItem(Name(galaxy));
        // The name in the user role is what galaxies are matched, sorted and looked up by; the
        // displayed text is not used for that.
        name->setData(Name(galaxy), Qt::UserRole);
        // Sorted by the number; ShowNumbers() writes it.
        auto* distance = new QStandardItem;
        distance->setData(galaxy.distance, Qt::UserRole);
        const auto count = static_cast<int>(galaxy.points.size());
        auto* points = new QStandardItem(QString::number(count));
        // The number itself is stored beside its text for sorting: as text, 10 would come before
        // 9.
        points->setData(count, Qt::UserRole);
        for (QStandardItem* item : {distance, points})
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        galaxies_->appendRow({name, distance, points});
    }
    // Kept under its own type for the handler below, which calls Search().
    auto* search = new GalaxySearch(this);
    filtered_ = search;
    filtered_->setSourceModel(galaxies_);
    filtered_->setSortRole(Qt::UserRole);
    list_ = new QTreeView;
    list_->setModel(filtered_);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSortingEnabled(true);
    list_->sortByColumn(0, Qt::AscendingOrder);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setStretchLastSection(false);
    list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QStringLiteral("NGC0000  D (Mpc)▾  Punkte▾")) + 40);
    layout->addWidget(list_, 1);
    notFound_ = new QLabel;
    notFound_->setWordWrap(true);
    notFound_->setTextFormat(Qt::PlainText);
    notFound_->setObjectName(QStringLiteral("NotFound"));
    notFound_->hide();
    layout->addWidget(notFound_);
    // Runs ShowNotFound() at once, so the label, the search field and the filtered model have to
    // exist by here.
    Translated([this] { ShowNotFound(); });

    connect(filter_, &QLineEdit::textChanged, this, [this, search](const QString& text) {
        search->Search(text);
        // After a search without a hit no row is current. As soon as there are hits again the
        // first one is chosen, so typing alone leads to a galaxy.
        if (!list_->currentIndex().isValid() && filtered_->rowCount() > 0)
            list_->setCurrentIndex(filtered_->index(0, 0));
        ShowNotFound();
        // Filtering can take the current row away, so galaxy_ is read from the list again in any
        // case and never stays on a galaxy that is no longer current.
        ShowCurrentGalaxy();
    });
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SparcWindow::ShowCurrentGalaxy);
    return box;
}

QWidget* SparcWindow::MakePlots()
{
    tabs_ = new QTabWidget;
    // Changing the tab redraws nothing, but those who listen to Changed() learn of it.
    connect(tabs_, &QTabWidget::currentChanged, this, &SparcWindow::Changed);
    auto* curvePage = new QWidget;
    auto* curveLayout = new QVBoxLayout(curvePage);
    curveView_ = new RotationCurveView;
    curveView_->setMinimumSize(LeastPlotSize);
    curveView_->KeepLegendClear();
    curveLayout->addWidget(curveView_, 1);
    readOut_ = new QLabel;
    readOut_->setTextFormat(Qt::PlainText);
    // Room for two lines: the second one appears only near a measured point, and without the
    // reserve the plot would change its height as the mouse moves.
    readOut_->setMinimumHeight(readOut_->fontMetrics().height() * 2);
    readOut_->setWordWrap(true);
    curveLayout->addWidget(readOut_);
    auto* relationPage = new QWidget;
    auto* relationLayout = new QVBoxLayout(relationPage);
    relationView_ = new AccelerationView;
    relationView_->setMinimumSize(LeastPlotSize);
    relationLayout->addWidget(relationView_, 1);
    relationCut_ = new QCheckBox;
    relationCount_ = new QLabel;
    auto* cut = new QHBoxLayout;
    cut->addWidget(relationCut_);
    cut->addWidget(relationCount_, 1);
    relationLayout->addLayout(cut);
    // The cut concerns both sets of points: ShowCatalogue() exchanges the grey ones, Redraw() the
    // red ones of the galaxy.
    connect(relationCut_, &QCheckBox::toggled, this, [this] {
        ShowCatalogue();
        Redraw();
    });
    auto* citation = new QLabel;
    Translated([this, citation] {
        const QString percent = locale().toString(100 * RelationMaxRelativeError);
        relationCut_->setText(tr("nur Fehler ≤ %1 %").arg(percent));
        relationCut_->setToolTip(tr("Nur Messpunkte, deren Fehler höchstens %1 % von V<sub>obs</sub> ist: der "
                                    "Schnitt von McGaugh, Lelli &amp; Schombert 2016, den die Dateien erlauben.")
                                     .arg(percent));
        citation->setText(
            tr("Grau: die Messpunkte bei Υ<sub>Scheibe</sub> = %1, Υ<sub>Bulge</sub> = %2 (ohne g<sub>bar</sub> ≤ 0, "
               "siehe „Daten“); rot: die gewählte Galaxie bei ihren Υ. Die Beschleunigungsrelation "
               "g<sub>obs</sub> = g<sub>bar</sub> / (1 − e<sup>−√(g<sub>bar</sub>/a<sub>0</sub>)</sup>) nach "
               "S. S. McGaugh, F. Lelli &amp; J. M. Schombert 2016, Phys. Rev. Lett. 117, 201101, die nach "
               "Qualitätsschnitten 2693 Punkte von 153 Galaxien nahmen; die Dateien erlauben nur den Schnitt "
               "auf den Fehler von V<sub>obs</sub>.")
                .arg(locale().toString(DefaultUpsilonDisk), locale().toString(DefaultUpsilonBulge)));
        // The count is written in the window's locale, so it is renewed with the language. Both
        // the check box and the label must have been made before this function is registered.
        ShowRelationCount();
    });
    citation->setWordWrap(true);
    relationLayout->addWidget(citation);

    struct PlotPage {
        QWidget* page;
        QCustomPlot* view;
        const char* name;  // of its buttons
    };
    // The same buttons for both plots; the name makes "CopyCurveButton" and "SaveRelationButton"
    // of them.
    for (auto [page, view, name] : {PlotPage{curvePage, curveView_, "Curve"}, PlotPage{relationPage, relationView_, "Relation"}}) {
        auto* buttons = new QHBoxLayout;
        auto* copy = new QPushButton;
        auto* save = new QPushButton;
        copy->setObjectName(QStringLiteral("Copy%1Button").arg(QLatin1String(name)));
        save->setObjectName(QStringLiteral("Save%1Button").arg(QLatin1String(name)));
        Translated([this, copy, save] {
            copy->setText(tr("Kopieren"));
            save->setText(tr("Speichern …"));
        });
        buttons->addStretch(1);
        buttons->addWidget(copy);
        buttons->addWidget(save);
        static_cast<QVBoxLayout*>(page->layout())->addLayout(buttons);
        connect(copy, &QPushButton::clicked, view, [view] { CopyPlot(*view); });
        // The galaxy is read at the click, so the suggested name is that of the galaxy then shown.
        connect(save, &QPushButton::clicked, this, [this, view] {
            SavePlotAs(*view, this, galaxy_ ? Name(*galaxy_) : QStringLiteral("SPARC"));
        });
        // A shortcut whose parent is hidden does not fire. With one on each page, Copy takes the
        // plot of the tab in front, and the two do not clash.
        auto* shortcut = new QShortcut(QKeySequence::Copy, page);
        connect(shortcut, &QShortcut::activated, view, [view] { CopyPlot(*view); });
    }
    // For a projector: the plots' fonts, lines and markers larger or smaller, Ctrl+0 as designed.
    const auto zoom = [this](double factor) {
        for (QCustomPlot* view : std::initializer_list<QCustomPlot*>{curveView_, relationView_})
            ScalePlotStyle(*view, factor);
        plotZoom_ *= factor;
    };
    connect(new QShortcut(QKeySequence::ZoomIn, this), &QShortcut::activated, this, [zoom] { zoom(PlotZoomStep); });
    // On many keyboards plus needs Shift; this lets the same key zoom in without it.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), this), &QShortcut::activated, this,
            [zoom] { zoom(PlotZoomStep); });
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, this, [this, zoom] {
        // The size after the step is tested, so the zoom does not pass below the minimum.
        if (plotZoom_ / PlotZoomStep >= MinimumPlotZoom)
            zoom(1 / PlotZoomStep);
    });
    // Applies the inverse of all steps together: at a zoom of 1.5 the factor is 1/1.5, and
    // plotZoom_ is back at 1.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, this,
            [this, zoom] { zoom(1 / plotZoom_); });
    // The tabs are added without a text and named below by their index, so the order of these
    // calls matters there and in ShowToolTips().
    tabs_->addTab(curvePage, QString());
    tabs_->addTab(relationPage, QString());
    auto* note = new QTextBrowser;
    tabs_->addTab(note, QString());
    Translated([this, note] {
        QString html;
        for (std::size_t i = 0; i < DataNote.size(); ++i) {
            // Blocks 2 to 6 are the list items, so the list opens before block 2 and closes after
            // block 6. A block added to or taken from DataNote before the end of the list moves
            // these two numbers.
            html += (i == 2 ? QStringLiteral("<ul>") : QString()) + tr(DataNote[i]) + (i == 6 ? QStringLiteral("</ul>") : QString());
        }
        note->setHtml(html);
        tabs_->setTabText(0, tr("Rotationskurve"));
        tabs_->setTabText(1, tr("Beschleunigungsrelation"));
        tabs_->setTabText(2, tr("Daten"));
    });

    // Without tracking, mouse moves would arrive only while a button is held down.
    curveView_->setMouseTracking(true);
    connect(curveView_, &QCustomPlot::mouseMove, this,
            [this](QMouseEvent* event) { ShowReadOut(event->position()); });
    return tabs_;
}

// Builds the column from top to bottom: stars, halo, MOND, fit panel. The controls start with the
// values of a default MassModel.
QScrollArea* SparcWindow::MakeControls()
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    const MassModel defaults;
    // Makes the control of a parameter with its label and enters it in controls_, from which
    // Model() and SetModel() expect a control for every row. It captures the local defaults by
    // reference, so it must not outlive this method.
    auto add = [this, &defaults](QFormLayout* form, FitParameter parameter) {
        const ControlRow& row = ControlRowOf(parameter);
        auto* c = new ParameterControl(RangeOf(row), ValueOf(defaults, parameter) / row.unit);
        controls_[parameter] = c;
        auto* label = new QLabel;
        label->setObjectName(QString::fromStdString(ControlName(parameter, "label")));
        Translated([this, label, parameter] { label->setText(ParameterLabel(parameter)); });
        label->setBuddy(c->SpinBox());
        form->addRow(label, c);
        // Connected after the control has its first value, so building the column does not draw.
        connect(c, &ParameterControl::ValueChanged, this, &SparcWindow::Redraw);
    };

    auto* stars = new QGroupBox;
    Translated([this, stars] { stars->setTitle(tr("Sterne (Masse-Leuchtkraft bei 3,6 µm)")); });
    auto* starsForm = new QFormLayout(stars);
    add(starsForm, FitParameter::UpsilonDisk);
    add(starsForm, FitParameter::UpsilonBulge);
    layout->addWidget(stars);

    auto* halo = new QGroupBox;
    Translated([this, halo] { halo->setTitle(tr("Halo aus Dunkler Materie")); });
    auto* haloForm = new QFormLayout(halo);
    haloChooser_ = new QComboBox;
    // The items carry the kind as data and get their texts below. Choosing and reading go by the
    // data, so neither the language nor the order of the items matters.
    for (const HaloKindInfo& info : HaloKinds())
        haloChooser_->addItem(QString(), static_cast<int>(info.kind));
    haloChooser_->setCurrentIndex(haloChooser_->findData(static_cast<int>(defaults.halo.kind)));
    auto* profile = new QLabel;
    profile->setObjectName(QStringLiteral("HaloLabel"));
    Translated([this, profile] {
        profile->setText(tr("Profil"));
        for (int i = 0; i < haloChooser_->count(); ++i)
            haloChooser_->setItemText(i, HaloName(static_cast<HaloKind>(haloChooser_->itemData(i).toInt())));
    });
    haloForm->addRow(profile, haloChooser_);
    add(haloForm, FitParameter::HaloDensity);
    add(haloForm, FitParameter::HaloScale);
    add(haloForm, FitParameter::EinastoAlpha);
    layout->addWidget(halo);
    // Connected after the first choice is made: Redraw() reads all controls, and most of them do
    // not exist yet.
    connect(haloChooser_, &QComboBox::currentIndexChanged, this, &SparcWindow::Redraw);

    auto* mond = new QGroupBox;
    auto* mondForm = new QFormLayout(mond);
    mondBox_ = new QCheckBox;
    mondForm->addRow(mondBox_);
    interpolationChooser_ = new QComboBox;
    for (const InterpolationInfo& info : Interpolations())
        interpolationChooser_->addItem(QString(), static_cast<int>(info.function));
    // The table lists the functions in the enum's order, not the default first.
    interpolationChooser_->setCurrentIndex(interpolationChooser_->findData(static_cast<int>(defaults.interpolation)));
    auto* interpolation = new QLabel;
    interpolation->setObjectName(QStringLiteral("InterpolationLabel"));
    Translated([this, mond, interpolation] {
        mond->setTitle(tr("MOND (nur sichtbare Materie)"));
        mondBox_->setText(tr("MOND-Kurve zeigen"));
        for (int i = 0; i < interpolationChooser_->count(); ++i)
            interpolationChooser_->setItemText(
                i, InterpolationName(static_cast<Interpolation>(interpolationChooser_->itemData(i).toInt())));
        interpolation->setText(tr("Interpolation"));
    });
    mondForm->addRow(interpolation, interpolationChooser_);
    add(mondForm, FitParameter::A0);
    layout->addWidget(mond);
    connect(mondBox_, &QCheckBox::toggled, this, &SparcWindow::Redraw);
    connect(interpolationChooser_, &QComboBox::currentIndexChanged, this, &SparcWindow::Redraw);

    // The result table takes the height the window has to spare.
    fitPanel_ = new SparcFitPanel;
    layout->addWidget(fitPanel_, 1);
    // The controls take the dark-matter fit; the MOND fit keeps its model in the session.
    connect(fitPanel_, &SparcFitPanel::FitTaken, this, [this](Prediction prediction, const MassModel& model) {
        if (prediction == Prediction::DarkMatter) {
            SetModel(model);
            return;
        }
        // A check box that is already checked signals nothing when checked again, so the curve of
        // the new fit has to be drawn directly in that case.
        if (mondBox_->isChecked())
            Redraw();
        else
            mondBox_->setChecked(true);  // which redraws
    });
    auto* scroll = new QScrollArea;
    scroll->setWidget(panel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Leaves room for the vertical scroll bar, so its appearance does not cut off the controls at
    // the right.
    scroll->setMinimumWidth(panel->sizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // Comes last because it reads the model from all controls and hands it to the fit panel.
    EnableControls();
    return scroll;
}

// What the history keeps: the galaxy by name, the model and the MOND box. The name is empty when
// no galaxy is chosen.
SparcLesson SparcWindow::Lesson() const
{
    return {galaxy_ ? galaxy_->name : std::string(), Model(), mondBox_->isChecked()};
}

// The inverse of Lesson(). A name that SelectGalaxy() does not find leaves the selection as it is,
// while model and box are set all the same.
void SparcWindow::ShowLesson(const SparcLesson& lesson)
{
    SelectGalaxy(QString::fromStdString(lesson.galaxy));
    SetModel(lesson.model);
    mondBox_->setChecked(lesson.mond);
}

PrintedLesson SparcWindow::PrintedPage() const
{
    PrintedLesson page;
    page.title = curveView_->Title();
    // At twice the pixels, for the printer's finer dots.
    constexpr qreal Sharper = 2;
    page.chart = PlotImage(*curveView_);
    // Declares the doubled pixels as such: a picture 1600 pixels wide counts as 800, so it is
    // printed sharper and not larger.
    page.chart.setDevicePixelRatio(Sharper);
    // The table's first column names the quantity, each further one a model.
    const QTableWidget& table = *fitPanel_->FitTable();
    const auto text = [](const QTableWidgetItem* item) {
        // A line break in a header or cell becomes a blank, since the printed results hold a row
        // to a line.
        return item ? item->text().replace('\n', ' ') : QString();
    };
    QStringList models;
    for (int column = 1; column < table.columnCount(); ++column)
        models << text(table.horizontalHeaderItem(column));
    // The models share a column, divided by bars, in the heading as in the lines: under "A | B", a
    // quantity that B lacks reads "12 | –".
    PrintedLesson::Group results{models.join(QStringLiteral(" | ")), {}};
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList values;
        for (int column = 1; column < table.columnCount(); ++column)
            values << (text(table.item(row, column)).isEmpty() ? QStringLiteral("–") : text(table.item(row, column)));
        results.lines.push_back({text(table.item(row, 0)), values.join(QStringLiteral(" | "))});
    }
    // Without rows in the table the page has no group of results, not an empty heading.
    if (!results.lines.empty())
        page.groups.push_back(results);
    return page;
}

// Reads all controls, the disabled ones included. Values are multiplied by the control's unit, so
// 1.2 on the a0 slider gives 1.2e-10 m/s². A parameter without a control would make at() throw.
MassModel SparcWindow::Model() const
{
    MassModel model;
    model.halo.kind = static_cast<HaloKind>(haloChooser_->currentData().toInt());
    model.interpolation = static_cast<Interpolation>(interpolationChooser_->currentData().toInt());
    for (const ControlRow& row : ControlRows())
        SetValue(model, row.parameter, controls_.at(row.parameter)->Value() * row.unit);
    return model;
}

// The halo curve is drawn for every profile but None, the MOND curve when its box is checked.
CurveChoice SparcWindow::Choice() const
{
    return {static_cast<HaloKind>(haloChooser_->currentData().toInt()) != HaloKind::None, mondBox_->isChecked()};
}

void SparcWindow::SetModel(const MassModel& model)
{
    // Setting the two choosers and six controls can signal up to eight changes, each with a
    // mixture of old and new values. The flag makes Redraw() return at once meanwhile, so one
    // drawing and one report to the history follow at the end.
    settingModel_ = true;
    haloChooser_->setCurrentIndex(haloChooser_->findData(static_cast<int>(model.halo.kind)));
    interpolationChooser_->setCurrentIndex(interpolationChooser_->findData(static_cast<int>(model.interpolation)));
    for (const ControlRow& row : ControlRows())
        controls_.at(row.parameter)->SetValue(ValueOf(model, row.parameter) / row.unit);
    settingModel_ = false;
    Redraw();
}

// Searches the rows the current search lets through, without regard to case: "ngc3198" finds
// "NGC3198". When nothing matches, the selection stays and the result is false.
bool SparcWindow::SelectGalaxy(const QString& name)
{
    const QModelIndexList found =
        filtered_->match(filtered_->index(0, 0), Qt::UserRole, name, 1, Qt::MatchFixedString);
    if (found.isEmpty())
        return false;
    list_->setCurrentIndex(found.front());
    return true;
}

void SparcWindow::ShowNotFound()
{
    // An unreadable catalogue also leaves the list empty, but then the message above the list
    // gives the reason.
    const bool none = filtered_->rowCount() == 0 && !SparcCatalogue().failure;
    notFound_->setVisible(none);
    if (none)
        notFound_->setText(tr("Keine Galaxie passt zu „%1“. Gesucht wird im Namen (Groß- und Kleinschreibung, "
                              "Leerzeichen und führende Nullen zählen nicht), in der Entfernung und in der Zahl "
                              "der Punkte.")
                               .arg(filter_->text().trimmed()));
}

void SparcWindow::ShowCurrentGalaxy()
{
    const QModelIndex current = list_->currentIndex();
    // The current cell may be in any column, and the data of the other two are numbers, so the
    // name is read from column 0 of the row. The pointer leads into the catalogue, which owns the
    // galaxy.
    galaxy_ = current.isValid()
                  ? FindByName(SparcCatalogue().galaxies,
                               filtered_->index(current.row(), 0).data(Qt::UserRole).toString().toStdString())
                  : nullptr;
    Redraw();
}

// Follow() has to come first: it brings the panel's setting up to date, and the lines after it ask
// that setting which controls apply.
void SparcWindow::EnableControls()
{
    // The session follows the controls, and says which of them apply.
    fitPanel_->Follow(galaxy_, Model(), mondBox_->isChecked());
    for (const auto& [parameter, control] : controls_)
        control->setEnabled(Applies(fitPanel_->Setting(), parameter));
    interpolationChooser_->setEnabled(MondFollowsSetting(fitPanel_->Setting()));
}

// Every change of galaxy, model or curve choice ends here. The order matters: the history is told,
// the fit panel follows, and only then are the plots made, since they use the panel's setting.
void SparcWindow::Redraw()
{
    if (settingModel_)
        return;
    if (history_)
        history_->Changed();
    EnableControls();
    // The values shown there belong to the curves before the change; the next mouse move writes
    // new ones.
    readOut_->clear();
    // Without a galaxy both plots are emptied, while the relation for the present a0 stays visible
    // beside the grey points.
    if (!galaxy_) {
        curveView_->Show(QString(), {});
        relationView_->ShowGalaxy(QString(), {}, AccelerationRelation(Interpolation::Rar, Model().a0));
        emit Changed();
        return;
    }
    const MassModel model = Model();
    curveView_->Show(CurveTitle(*galaxy_, locale()),
                     MakeRotationCurvePlot(*galaxy_, model, Choice(), MondModel(fitPanel_->Setting())));
    // The galaxy is placed with the Υ of the sliders, unlike the grey points, which keep the
    // default ones. The relation is drawn with the Rar function whatever the chooser says; the
    // choice concerns the MOND curve.
    relationView_->ShowGalaxy(Name(*galaxy_),
                              MakeAccelerationCloud(Accelerations(*galaxy_, model.upsilonDisk, model.upsilonBulge,
                                                                  RelationChoice())),
                              AccelerationRelation(Interpolation::Rar, model.a0));
    emit Changed();
}

// Showing and hiding count as changes for those who listen to Changed(), and are reported after
// the base class has handled the event.
void SparcWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit Changed();
}

void SparcWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit Changed();
}

// Decides for the grey points, their count and the galaxy's red points alike, so the three agree.
RelationPoints SparcWindow::RelationChoice() const
{
    return relationCut_->isChecked() ? RelationPoints::PreciseVelocity : RelationPoints::All;
}

void SparcWindow::ShowCatalogue()
{
    const CatalogueCloud& shown = CatalogueCloudOf(RelationChoice());
    relationView_->ShowCatalogue(shown.cloud, shown.galaxies, RelationChoice());
    ShowRelationCount();
}

// Separate from ShowCatalogue(), so that a change of language rewrites the count without handing
// the points to the plot again. The number of points is the length of one of the cloud's two
// lists.
void SparcWindow::ShowRelationCount()
{
    const CatalogueCloud& shown = CatalogueCloudOf(RelationChoice());
    relationCount_->setText(tr("%1 Punkte von %2 Galaxien")
                                .arg(locale().toString(static_cast<qlonglong>(shown.cloud.baryonic.size())),
                                     locale().toString(shown.galaxies)));
}

void SparcWindow::ShowReadOut(QPointF position)
{
    const std::optional<double> radius = curveView_->RadiusAt(position);
    // Past the last measured radius, or left of zero after a drag, there is nothing to read.
    // Relies on the galaxy having at least one point and on its radii ascending.
    if (!galaxy_ || !radius || *radius < 0 || *radius > galaxy_->points.back().radius) {
        readOut_->clear();
        return;
    }
    const QLocale numbers = locale();
    QStringList parts;
    // Takes the same model, choice and MOND setting as Redraw(), so the numbers are those of the
    // curves drawn.
    for (const CurveValue& value : CurveValuesAt(*galaxy_, Model(), Choice(), MondModel(fitPanel_->Setting()), *radius)) {
        parts << QStringLiteral("%1 %2").arg(CurveLabel(value.kind),
                                             numbers.toString(value.velocity, 'f', 1));
    }
    QString text = QStringLiteral("R = %1 kpc:  %2 km/s")
                       .arg(numbers.toString(*radius, 'f', 2), parts.join(QStringLiteral(" · ")));
    // The observed point nearest the cursor, when the cursor is close to it.
    const QCPAxis* x = curveView_->xAxis;
    const RotationPoint* nearest = nullptr;
    for (const RotationPoint& p : galaxy_->points) {
        // Closeness is measured in pixels, under 6 to either side, and so does not depend on the
        // zoom. Among several such points the nearer radius wins: at 2.06 kpc, a point at 2.1 is
        // taken before one at 2.0. With equal distances the first stays.
        if (std::abs(x->coordToPixel(p.radius) - position.x()) < 6 &&
            (!nearest || std::abs(p.radius - *radius) < std::abs(nearest->radius - *radius)))
            nearest = &p;
    }
    // Adds the second line, for which the label keeps room; without a point near the cursor the
    // text has one line.
    if (nearest)
        text += tr("\nMesspunkt bei %1 kpc: %2 ± %3 km/s")
                    .arg(numbers.toString(nearest->radius, 'f', 2), numbers.toString(nearest->velocity, 'f', 1),
                         numbers.toString(nearest->error, 'f', 1));
    readOut_->setText(text);
}

