// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingActions.h"

#include "FollowLanguage.h"

#include <QAction>
#include <QFileDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QShortcut>
#include <QWidget>

namespace {

// The window may live in a scaled graphics scene, which would take in a dialog too.
constexpr Qt::WindowFlags OwnWindow = Qt::Dialog | Qt::BypassGraphicsProxyWidget;

// The text is translated on each call, so a dialog opened after a language change has its filter
// in the new language.
QString FileFilter()
{
    return QObject::tr("Einstellungen (*.json)");
}

// A menu entry that shows its key without owning it: the window's shortcut runs it.
QString WithKey(const QString& text, QKeySequence::StandardKey key)
{
    return text + '\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

}  // namespace

SettingActions::SettingActions(QWidget& window, Take take, Apply apply)
    : QObject(&window), window_(window), take_(std::move(take)), apply_(std::move(apply)),
      save_(new QAction(&window)), open_(new QAction(&window))
{
    save_->setObjectName(QStringLiteral("SaveSettingAction"));
    open_->setObjectName(QStringLiteral("OpenSettingAction"));
    auto* separator = new QAction(&window);
    separator->setSeparator(true);
    window.addActions({separator, save_, open_});
    connect(save_, &QAction::triggered, this, &SettingActions::AskToSave);
    connect(open_, &QAction::triggered, this, &SettingActions::AskToOpen);
    // These shortcuts own the keys. If the actions held them as well, Qt would find the key
    // ambiguous and QShortcut would not emit activated.
    connect(new QShortcut(QKeySequence::Save, &window), &QShortcut::activated, this, &SettingActions::AskToSave);
    connect(new QShortcut(QKeySequence::Open, &window), &QShortcut::activated, this, &SettingActions::AskToOpen);
    FollowLanguage(window, [this] {
        save_->setText(WithKey(tr("Einstellung speichern …"), QKeySequence::Save));
        open_->setText(WithKey(tr("Einstellung öffnen …"), QKeySequence::Open));
    });
}

// Returns as soon as the dialog is shown. The chosen path reaches Save through fileSelected, and a
// cancelled dialog emits nothing, so nothing is written.
void SettingActions::AskToSave()
{
    auto* dialog = new QFileDialog(&window_, tr("Einstellung speichern"), QString(), FileFilter());
    dialog->setWindowFlags(OwnWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one: "kurve" is saved as "kurve.json".
    dialog->setDefaultSuffix(QStringLiteral("json"));
    connect(dialog, &QFileDialog::fileSelected, this, &SettingActions::Save);
    dialog->open();
}

void SettingActions::AskToOpen()
{
    auto* dialog = new QFileDialog(&window_, tr("Einstellung öffnen"), QString(), FileFilter());
    dialog->setWindowFlags(OwnWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, &SettingActions::Open);
    dialog->open();
}

// The setting is taken here, after the path is chosen, so the file holds what is set at that
// moment and not when the dialog opened. An empty optional means the file was written.
void SettingActions::Save(const QString& path)
{
    if (const std::optional<QString> problem = WriteSettingFile(path, take_()))
        ShowProblem(*problem);
}

// The dialog and outside callers share this path. The setting is applied only after the whole read
// has given a lesson, so a failed read changes nothing.
void SettingActions::Open(const QString& path)
{
    const SettingRead read = ReadSettingFile(path);
    if (!read.lesson) {
        ShowProblem(read.error);
        return;
    }
    apply_(*read.lesson);
}

void SettingActions::ShowProblem(const QString& text)
{
    // On the heap because open() returns at once; closing the box deletes it.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Einstellung"), text, QMessageBox::Ok, &window_, OwnWindow);
    box->setObjectName(QStringLiteral("SettingProblem"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
