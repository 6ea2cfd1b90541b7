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
#include <cmath>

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
    fitTable_ = new QTableWidget(0, 2);
    SetTexts();
    fitTable_->verticalHeader()->hide();
    fitTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    fitTable_->horizontalHeader()->setStretchLastSection(true);
    fitTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fitTable_->setWordWrap(true);
    fitTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShowAllFitRows();
    layout->addWidget(fitTable_, 1);
    // A wrapped value needs another height in a column of another width; the stretched column
    // follows the table's width without a signal of its own.
    fitTable_->viewport()->installEventFilter(this);

    connect(darkMatterFit_, &QPushButton::clicked, this, [this] { StartFit(Prediction::DarkMatter); });
    connect(mondFit_, &QPushButton::clicked, this, [this] { StartFit(Prediction::Mond); });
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
    fitWatcher_.waitForFinished();
}

void SparcFitPanel::Follow(const GalaxyData* galaxy, const MassModel& model, bool mond)
{
    setting_.galaxy = galaxy;
    setting_.model = model;
    setting_.mond = mond;
}

void SparcFitPanel::SetTexts()
{
    setTitle(tr("Anpassung an die Messpunkte"));
    freeAlpha_->setText(tr("Einasto-α frei"));
    freeA0_->setText(tr("a₀ frei"));
    freeAlpha_->setToolTip(tr("Sonst bleibt α beim eingestellten Wert."));
    freeA0_->setToolTip(tr("Sonst bleibt a<sub>0</sub> beim eingestellten Wert."));
    darkMatterFit_->setText(tr("Dunkle Materie anpassen"));
    mondFit_->setText(tr("MOND anpassen"));
    cancelFit_->setText(tr("Abbrechen"));
    darkMatterFit_->setToolTip(
        tr("Sucht Υ<sub>Scheibe</sub>, Υ<sub>Bulge</sub> (wo es einen Bulge gibt), Dichte und Skalenradius "
           "des gewählten Halo-Profils mit dem kleinsten χ², innerhalb der Reglerbereiche."));
    mondFit_->setToolTip(tr("Sucht die Υ, mit denen die MOND-Kurve am besten durch die Messpunkte läuft; "
                            "a<sub>0</sub> bleibt fest, außer „a₀ frei“ ist angekreuzt."));
    fitTable_->setHorizontalHeaderLabels({tr("Größe"), tr("Wert")});
}

void SparcFitPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) {
        SetTexts();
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
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    fitting_ = true;
    setting_.fitOptions.freeAlpha = freeAlpha_->isChecked();
    setting_.fitOptions.freeA0 = freeA0_->isChecked();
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
    fitting_ = false;
    darkMatterFit_->setEnabled(true);
    mondFit_->setEnabled(true);
    cancelFit_->setEnabled(false);
    SparcFit fit = fitWatcher_.result();
    const Prediction prediction = fit.prediction;
    const MassModel model = fit.result.model;
    const QString galaxy = QString::fromStdString(fit.galaxy->name);
    switch (TakeFit(setting_, std::move(fit))) {
    case FitOutcome::Cancelled:
        SetStatus([] { return tr("Anpassung abgebrochen; die Regler sind unverändert."); });
        return;
    case FitOutcome::OtherGalaxy:
        SetStatus([] { return tr("Die Galaxie wurde gewechselt; die Anpassung ist verworfen."); });
        return;
    case FitOutcome::Taken: break;
    }
    emit FitTaken(prediction, model);
    if (prediction == Prediction::Mond)
        SetStatus([galaxy, function = model.interpolation] {
            return tr("MOND (%1) an %2 angepasst.").arg(InterpolationName(function), galaxy);
        });
    else
        SetStatus([galaxy, kind = model.halo.kind] { return tr("%1 an %2 angepasst.").arg(HaloName(kind), galaxy); });
    shown_ = prediction;
    FillFitTable();
}

void SparcFitPanel::SetStatus(std::function<QString()> text)
{
    status_ = std::move(text);
    fitStatus_->setText(status_());
}

void SparcFitPanel::FillFitTable()
{
    if (!shown_)
        return;
    const FitRows rows = RowsOf(*(*shown_ == Prediction::Mond ? setting_.mondFit : setting_.darkMatterFit));
    const QLocale numbers = locale();
    const bool superscripts = DrawsSuperscripts(fitTable_->font());
    const auto number = [&numbers, superscripts](double value, int digits = 3) {
        return NumberText(numbers, value, digits, superscripts);
    };
    fitTable_->setRowCount(0);
    auto add = [this](const QString& name, const QString& value, bool warn = false) {
        const int row = fitTable_->rowCount();
        fitTable_->insertRow(row);
        fitTable_->setItem(row, 0, new QTableWidgetItem(name));
        auto* item = new QTableWidgetItem(value);
        if (warn)
            item->setForeground(QColor(170, 0, 0));
        fitTable_->setItem(row, 1, item);
    };
    QStringList names;
    for (const ParameterRow& row : rows.parameters) {
        if (row.fitted)
            names << ParameterName(row.parameter).section(QLatin1Char(' '), 0, 0);
    }
    add(QStringLiteral("χ²"), number(rows.chi2, 4));
    add(QStringLiteral("N − k"), QStringLiteral("%1 − %2 = %3 (k: %4)")
                                     .arg(rows.points)
                                     .arg(rows.k)
                                     .arg(rows.dof)
                                     .arg(names.join(QStringLiteral(", "))));
    add(QStringLiteral("χ²/(N − k)"), number(rows.chi2PerDof));
    for (const ParameterRow& row : rows.parameters) {
        if (!row.fitted)
            continue;
        const double unit = ControlRowOf(row.parameter).unit;
        const QuotedError& error = row.error;
        QString value = number(row.value / unit);
        switch (error.form) {
        case QuotedError::Form::AtBound: value += tr("  (am Rand des Reglers)"); break;
        case QuotedError::Form::Undetermined: value += tr("  (Fehler nicht bestimmbar)"); break;
        case QuotedError::Form::PlusMinus: value += QStringLiteral(" ± ") + number(error.value / unit, error.digits); break;
        case QuotedError::Form::Factor: value += QStringLiteral(" ×/÷ ") + number(error.value, error.digits); break;
        }
        add(ParameterName(row.parameter), value, error.form == QuotedError::Form::AtBound);
    }
    if (const std::optional<NfwVirial>& virial = rows.virial) {
        const double scatter = std::pow(10.0, cosmology::DuttonMaccioScatterDex);
        add(QStringLiteral("c200"), number(virial->c200));
        add(tr("c200 erwartet (ΛCDM)"),
            QStringLiteral("%1 (%2 … %3), Dutton & Macciò 2014")
                .arg(number(virial->expectedC200), number(virial->expectedC200 / scatter),
                     number(virial->expectedC200 * scatter)));
        add(QStringLiteral("V200 (km/s)"), number(virial->v200));
        add(QStringLiteral("M200 (M☉)"), number(virial->m200));
    }
    ShowAllFitRows();
}

void SparcFitPanel::ShowAllFitRows()
{
    fitTable_->resizeRowsToContents();
    // Room for one row before the first fit, so that the least window fits a 1280 × 800 screen
    // at 125 % (the table takes the height the window has to spare); a result takes the height
    // of all its rows, and the column scrolls where the window is shorter.
    int rows = 0;
    for (int row = 0; row < fitTable_->rowCount(); ++row)
        rows += fitTable_->rowHeight(row);
    fitTable_->setMinimumHeight(fitTable_->horizontalHeader()->sizeHint().height() + 2 * fitTable_->frameWidth() +
                                std::max(rows, fitTable_->fontMetrics().lineSpacing() * 3 / 2));
}
