// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fit panel of the "SPARC-Galaxien" window: what a fit frees, the two fit buttons, the
// status line and the result table. It holds the window's session (SparcSession): the window
// tells it the galaxy and model it shows, the fits run on a worker thread, and a fit that ends
// for the galaxy shown is taken and handed back for the window's controls. The status line and
// the table, a column for each model, show the fits of the galaxy shown.

#include "SparcSession.h"

#include <QFutureWatcher>
#include <QGroupBox>

#include <atomic>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class SparcFitPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit SparcFitPanel(QWidget* parent = nullptr);
    // Waits for a running fit, which it cancels.
    ~SparcFitPanel() override;

    // What the window shows: a fit starts from it, a result for another galaxy is dropped, and
    // the status and table change to the fits of a galaxy chosen.
    void Follow(const GalaxyData* galaxy, const MassModel& model, bool mond);
    const SparcSetting& Setting() const { return setting_; }

    QPushButton* DarkMatterFitButton() const { return darkMatterFit_; }
    QPushButton* MondFitButton() const { return mondFit_; }
    QPushButton* CancelFitButton() const { return cancelFit_; }
    QCheckBox* FreeAlphaBox() const { return freeAlpha_; }
    QCheckBox* FreeA0Box() const { return freeA0_; }
    QTableWidget* FitTable() const { return fitTable_; }
    QLabel* FitStatus() const { return fitStatus_; }
    // From the click until the result is in the window's controls.
    bool Fitting() const { return fitting_; }

signals:
    // A fit of the galaxy shown ended; the window puts its model into the controls.
    void FitTaken(Prediction prediction, const MassModel& model);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetTexts();
    void StartFit(Prediction prediction);
    void FitFinished();
    // The status line, worded anew in each language.
    void SetStatus(std::function<QString()> text);
    // What was fitted to the galaxy shown, and what the controls set after a MOND fit.
    QString FitsStatus() const;
    // The status and table of the galaxy shown.
    void ShowFits();
    void FillFitTable();
    void ShowAllFitRows();

    QCheckBox* freeAlpha_;
    QCheckBox* freeA0_;
    QPushButton* darkMatterFit_;
    QPushButton* mondFit_;
    QPushButton* cancelFit_;
    QLabel* fitStatus_;
    QTableWidget* fitTable_;
    SparcSetting setting_;
    QFutureWatcher<SparcFit> fitWatcher_;
    // Shared with the running fit, which may outlive a cancelled request.
    std::shared_ptr<std::atomic<bool>> cancel_;
    bool fitting_ = false;
    std::function<QString()> status_;
};
