// SPDX-License-Identifier: GPL-3.0-or-later
#include "SparcFitPanel.h"

#include "NumberText.h"
#include "SparcNames.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtConcurrent>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

// Fits the dark-matter or the MOND model to the measured points of the shown galaxy and sets the
// results side by side in a table. Follow keeps setting_ in step with the galaxy and the controls;
// StartFit hands a copy of it to a worker thread, and FitFinished brings the result back on the
// panel's thread, stores it through TakeFit and emits FitTaken. The status line and the table are
// both derived from the fits that FitsOf finds for setting_, so they can be rebuilt at any time,
// as after a change of language. One fit runs at a time, and cancelling it goes through a flag
// shared with the worker.
SparcFitPanel::SparcFitPanel(QWidget* parent) : QGroupBox(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* free = new QHBoxLayout;
    freeAlpha_ = new QCheckBox;
    freeA0_ = new QCheckBox;
    free->addWidget(freeAlpha_);
    free->addWidget(freeA0_);
    free->addStretch(1);
    layout->addLayout(free);
    auto* buttons = new QHBoxLayout;
    darkMatterFit_ = new QPushButton;
    mondFit_ = new QPushButton;
    cancelFit_ = new QPushButton;
    cancelFit_->setEnabled(false);
    buttons->addWidget(darkMatterFit_);
    buttons->addWidget(mondFit_);
    layout->addLayout(buttons);
    auto* status = new QHBoxLayout;
    fitStatus_ = new QLabel;
    fitStatus_->setWordWrap(true);
    status->addWidget(fitStatus_, 1);
    status->addWidget(cancelFit_);
    layout->addLayout(status);
    fitTable_ = new QTableWidget(0, 3);
    SetTexts();
    fitTable_->verticalHeader()->hide();
    fitTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The names' column keeps the width ShowAllFitRows gives it; the two model columns share the
    // rest.
    fitTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    fitTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fitTable_->setWordWrap(true);
    // No scroll bar is needed, since ShowAllFitRows makes the table at least as high as all its
    // rows.
    fitTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FillFitTable();
    layout->addWidget(fitTable_, 1);
    // A wrapped value needs another height in a column of another width; the stretched column
    // follows the table's width without a signal of its own.
    fitTable_->viewport()->installEventFilter(this);

    connect(darkMatterFit_, &QPushButton::clicked, this, [this] { StartFit(Prediction::DarkMatter); });
    connect(mondFit_, &QPushButton::clicked, this, [this] { StartFit(Prediction::Mond); });
    // This only asks the fit to stop. The buttons change back in FitFinished, once the worker has
    // returned. Before the first fit there is no flag yet.
    connect(cancelFit_, &QPushButton::clicked, this, [this] {
        if (cancel_)
            *cancel_ = true;
    });
    connect(&fitWatcher_, &QFutureWatcher<SparcFit>::finished, this, &SparcFitPanel::FitFinished);
}

SparcFitPanel::~SparcFitPanel()
{
    // The fit reads the catalogue only, but its result would come to a panel that is gone.
    if (cancel_)
        *cancel_ = true;
    // The flag is raised before this wait; the other way round, closing would block for the whole
    // length of the fit.
    fitWatcher_.waitForFinished();
}

void SparcFitPanel::Follow(const GalaxyData* galaxy, const MassModel& model, bool mond)
{
    // Both old values are read before FollowControls, which may change setting_. The table is
    // rebuilt only if the galaxy changed or a MOND fit came or went, not for each move of a
    // slider.
    const bool otherGalaxy = galaxy != setting_.galaxy;
    const bool mondFit = FitsOf(setting_).mond.has_value();
    FollowControls(setting_, galaxy, model, mond);
    if (otherGalaxy || mondFit != FitsOf(setting_).mond.has_value())
        ShowFits();
}

void SparcFitPanel::SetTexts()
{
    setTitle(tr("Anpassung an die Messpunkte"));
    freeAlpha_->setText(tr("Einasto-α frei"));
    freeA0_->setText(tr("a₀ frei"));
    darkMatterFit_->setText(tr("Dunkle Materie anpassen"));
    mondFit_->setText(tr("MOND anpassen"));
    cancelFit_->setText(tr("Abbrechen"));
}

// Texts set in code are not translated again by Qt. The locale counts as well, because the table's
// numbers are written in it.
void SparcFitPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) {
        SetTexts();
        // Empty until the first SetStatus, and calling an empty std::function would throw.
        if (status_)
            fitStatus_->setText(status_());
        FillFitTable();
    }
    QGroupBox::changeEvent(event);
}

bool SparcFitPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The header stretches its last column after the view's resize.
    if (watched == fitTable_->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &SparcFitPanel::ShowAllFitRows, Qt::QueuedConnection);
    return QGroupBox::eventFilter(watched, event);
}

void SparcFitPanel::StartFit(Prediction prediction)
{
    if (!setting_.galaxy || Fitting())
        return;
    // Each fit gets a flag of its own, so an earlier cancel cannot stop a later fit.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    fitting_ = true;
    // The boxes are read at the start only; ticking one during a fit counts for the next.
    setting_.fitOptions.freeAlpha = freeAlpha_->isChecked();
    setting_.fitOptions.freeA0 = freeA0_->isChecked();
    // The worker has its own copy of the setting, so controls moved meanwhile do not reach it. Its
    // copy of the shared pointer keeps the flag alive for as long as RunFit uses the raw one.
    fitWatcher_.setFuture(QtConcurrent::run([setting = setting_, cancel = cancel_, prediction] {
        return RunFit(setting, prediction, cancel.get());
    }));
    darkMatterFit_->setEnabled(false);
    mondFit_->setEnabled(false);
    cancelFit_->setEnabled(true);
    SetStatus([] { return tr("Anpassung läuft …"); });
}

void SparcFitPanel::FitFinished()
{
    // Lowered first, because ShowFits leaves the status line alone while a fit is running.
    fitting_ = false;
    darkMatterFit_->setEnabled(true);
    mondFit_->setEnabled(true);
    cancelFit_->setEnabled(false);
    // A cancelled fit returns a result too, as the flag does not cancel the QFuture itself.
    SparcFit fit = fitWatcher_.result();
    // Copied out before the fit is moved into TakeFit, since the signal below still needs them.
    const Prediction prediction = fit.prediction;
    const MassModel model = fit.result.model;
    switch (TakeFit(setting_, std::move(fit))) {
    case FitOutcome::Cancelled:
        SetStatus([] { return tr("Anpassung abgebrochen; die Regler sind unverändert."); });
        return;
    case FitOutcome::OtherGalaxy:
        SetStatus([] { return tr("Die Galaxie wurde gewechselt; die Anpassung ist verworfen."); });
        return;
    case FitOutcome::Taken: break;
    }
    // Emitted before ShowFits, so that whatever a directly connected slot changes in the setting
    // is already in the status and the table.
    emit FitTaken(prediction, model);
    ShowFits();
}

// Keeps the function and not its text, so that changeEvent can make the line again in another
// language. It is called now and perhaps much later, so it may capture only what lives as long as
// the panel.
void SparcFitPanel::SetStatus(std::function<QString()> text)
{
    status_ = std::move(text);
    fitStatus_->setText(status_());
}

QString SparcFitPanel::FitsStatus() const
{
    const SparcFits& fits = FitsOf(setting_);
    // Must come before the galaxy's name is read, as the galaxy may be null while there is no fit.
    if (!fits.darkMatter && !fits.mond)
        return QString();
    const QString galaxy = QString::fromStdString(setting_.galaxy->name);
    if (!fits.mond)
        return tr("%1 an %2 angepasst.").arg(HaloName(fits.darkMatter->result.model.halo.kind), galaxy);
    const QString mond = InterpolationName(fits.mond->result.model.interpolation);
    const QString fitted =
        fits.darkMatter
            ? tr("%1 und MOND (%2) an %3 angepasst.").arg(HaloName(fits.darkMatter->result.model.halo.kind), mond, galaxy)
            : tr("MOND (%1) an %2 angepasst.").arg(mond, galaxy);
    return fitted + QLatin1Char(' ') + tr("Die Regler stellen die Dunkle Materie ein; MOND behält seine Anpassung.");
}

void SparcFitPanel::ShowFits()
{
    // While a fit runs, the line says so whatever galaxy is shown.
    if (!fitting_)
        SetStatus([this] { return FitsStatus(); });
    FillFitTable();
}

// Rebuilds the table from nothing. Entry 0 of columns is dark matter and entry 1 is MOND; each
// stands one further right in the table, after the names.
void SparcFitPanel::FillFitTable()
{
    const SparcFits& fits = FitsOf(setting_);
    // A column for each model, empty while it has no fit.
    std::array<std::optional<FitRows>, 2> columns;
    if (fits.darkMatter)
        columns[0] = RowsOf(*fits.darkMatter);
    if (fits.mond)
        columns[1] = RowsOf(*fits.mond);
    fitTable_->setHorizontalHeaderLabels(
        {tr("Größe"),
         tr("Dunkle Materie") + (fits.darkMatter ? u'\n' + HaloName(fits.darkMatter->result.model.halo.kind) : QString()),
         QStringLiteral("MOND") + (fits.mond ? u'\n' + InterpolationName(fits.mond->result.model.interpolation) : QString())});

    const QLocale numbers = locale();
    const bool superscripts = DrawsSuperscripts(fitTable_->font());
    const auto number = [&numbers, superscripts](double value, int digits = 3) {
        return NumberText(numbers, value, digits, superscripts);
    };
    struct Cell {
        QString text;
        bool warn = false;
    };
    // Deletes the old items too, which the table owns.
    fitTable_->setRowCount(0);
    // Appends one row. The cell function is called only for a model that has a fit, so it need not
    // check for that; the other model's cell stays empty.
    const auto add = [this, &columns](const QString& name, const std::function<Cell(const FitRows&)>& cell) {
        const int row = fitTable_->rowCount();
        fitTable_->insertRow(row);
        fitTable_->setItem(row, 0, new QTableWidgetItem(name));
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const Cell shown = columns[column] ? cell(*columns[column]) : Cell{};
            auto* item = new QTableWidgetItem(shown.text);
            if (shown.warn)
                item->setForeground(QColor(170, 0, 0));
            fitTable_->setItem(row, static_cast<int>(column) + 1, item);
        }
    };
    // Without a fit only the header remains, but the height must still be set anew.
    if (!columns[0] && !columns[1]) {
        ShowAllFitRows();
        return;
    }
    for (const FitParameterInfo& info : FitParameters()) {
        const FitParameter parameter = info.parameter;
        // A parameter gets a row if at least one shown model uses it; the model that does not use
        // it has an empty cell there.
        if (std::none_of(columns.begin(), columns.end(),
                         [parameter](const auto& rows) { return rows && RowOf(*rows, parameter).used; }))
            continue;
        add(ParameterName(parameter), [&number, parameter](const FitRows& rows) -> Cell {
            const ParameterRow& row = RowOf(rows, parameter);
            if (!row.used)
                return {};
            // Values are shown in the unit of their control: 6000 with a unit of 1000 reads 6.
            const double unit = ControlRowOf(parameter).unit;
            const QString value = number(row.value / unit);
            if (!row.fitted)
                return {value + tr("  (fest)")};
            const QuotedError& error = row.error;
            switch (error.form) {
            case QuotedError::Form::AtBound: return {value + tr("  (am Rand des Reglers)"), true};
            case QuotedError::Form::Undetermined: return {value + tr("  (Fehler nicht bestimmbar)")};
            // An absolute error is scaled like the value, so an error of 500 on 6000 with a unit
            // of 1000 gives 6 ± 0.5. A factor is a ratio and is not scaled: 6 ×/÷ 1.2 means 5 to
            // 7.2.
            case QuotedError::Form::PlusMinus: return {value + QStringLiteral(" ± ") + number(error.value / unit, error.digits)};
            case QuotedError::Form::Factor: return {value + QStringLiteral(" ×/÷ ") + number(error.value, error.digits)};
            }
            return {value};
        });
    }
    add(QStringLiteral("χ²"), [&number](const FitRows& rows) -> Cell { return {number(rows.chi2, 4)}; });
    add(QStringLiteral("N"), [](const FitRows& rows) -> Cell { return {QString::number(rows.points)}; });
    add(QStringLiteral("k"), [](const FitRows& rows) -> Cell { return {QString::number(rows.k)}; });
    add(QStringLiteral("N − k"), [](const FitRows& rows) -> Cell { return {QString::number(rows.dof)}; });
    add(QStringLiteral("χ²/(N − k)"), [&number](const FitRows& rows) -> Cell { return {number(rows.chi2PerDof)}; });
    // Only dark matter's NFW halo has them.
    if (columns[0] && columns[0]->virial) {
        // The scatter is given in powers of ten and becomes a factor. With 0.1 it would be about
        // 1.26, and an expected value of 10 would span 7.9 to 12.6.
        const double scatter = std::pow(10.0, cosmology::DuttonMaccioScatterDex);
        // Wraps a text function so that a model without these values gets an empty cell.
        const auto virial = [](const std::function<QString(const NfwVirial&)>& text) {
            return [text](const FitRows& rows) -> Cell { return {rows.virial ? text(*rows.virial) : QString()}; };
        };
        add(QStringLiteral("c200"), virial([&number](const NfwVirial& v) { return number(v.c200); }));
        add(tr("c200 erwartet (ΛCDM)"), virial([&number, scatter](const NfwVirial& v) {
                return QStringLiteral("%1 (%2 … %3), Dutton & Macciò 2014")
                    .arg(number(v.expectedC200), number(v.expectedC200 / scatter), number(v.expectedC200 * scatter));
            }));
        add(QStringLiteral("V200 (km/s)"), virial([&number](const NfwVirial& v) { return number(v.v200); }));
        add(QStringLiteral("M200 (M☉)"), virial([&number](const NfwVirial& v) { return number(v.m200); }));
    }
    ShowAllFitRows();
}

// Widths come first, then row heights, then the table's height: wrapping depends on the width, and
// the sum on the wrapped rows.
void SparcFitPanel::ShowAllFitRows()
{
    // The names take at most a third of the width and wrap beyond, leaving the models' values room.
    QHeaderView* header = fitTable_->horizontalHeader();
    const QAbstractItemView& view = *fitTable_;  // whose measure of a column QTableView makes protected
    const int names = std::max(header->sectionSizeHint(0), view.sizeHintForColumn(0));
    // In a viewport 600 px wide the names get 200 px at most, and less if they need less.
    header->resizeSection(0, std::min(names, fitTable_->viewport()->width() / 3));
    fitTable_->resizeRowsToContents();
    // Room for one row before the first fit, so that the least window fits a 1280 × 800 screen
    // at 125 % (the table takes the height the window has to spare); a result takes the height
    // of all its rows, and the column scrolls where the window is shorter.
    int rows = 0;
    for (int row = 0; row < fitTable_->rowCount(); ++row)
        rows += fitTable_->rowHeight(row);
    // Without rows the floor of one and a half text lines counts: a line spacing of 16 px gives 24
    // px. Ten rows of 20 px need 200 px and override it. The frame is counted at the top and at
    // the bottom.
    fitTable_->setMinimumHeight(fitTable_->horizontalHeader()->sizeHint().height() + 2 * fitTable_->frameWidth() +
                                std::max(rows, fitTable_->fontMetrics().lineSpacing() * 3 / 2));
}
