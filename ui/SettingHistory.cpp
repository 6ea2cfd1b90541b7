// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingHistory.h"

#include "FollowLanguage.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace {

// A menu entry that shows its key without owning it: the window's shortcut runs it.
QString WithKey(const QString& text, const QKeySequence& keys)
{
    return text + '\t' + keys.toString(QKeySequence::NativeText);
}

// The shortcuts and the menu texts share these constants, so the key shown is the key that works.
const QKeySequence UndoKeys(Qt::CTRL | Qt::Key_Z);
const QKeySequence RedoKeys(Qt::CTRL | Qt::Key_Y);
const QKeySequence OtherRedoKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);

}  // namespace

SettingHistoryBase::SettingHistoryBase(QWidget& window, std::function<bool()> held)
    : QObject(&window), held_(std::move(held)), undo_(new QAction(&window)),
      redo_(new QAction(&window))
{
    // The stack is a member and a child too. Members are destroyed before the QObject base, so it
    // has left the child list before the base deletes its children.
    stack_.setParent(this);
    stack_.setObjectName(QStringLiteral("SettingHistory"));
    undo_->setObjectName(QStringLiteral("UndoAction"));
    redo_->setObjectName(QStringLiteral("RedoAction"));
    // The stack signals changes only, so the state for an empty stack is set by hand.
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    connect(&stack_, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
    connect(&stack_, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
    connect(undo_, &QAction::triggered, &stack_, &QUndoStack::undo);
    connect(redo_, &QAction::triggered, &stack_, &QUndoStack::redo);
    auto* separator = new QAction(&window);
    separator->setSeparator(true);
    window.addActions({separator, undo_, redo_});
    const auto shortcut = [&](const QKeySequence& keys, QAction* action) {
        connect(new QShortcut(keys, &window), &QShortcut::activated, action, &QAction::trigger);
    };
    shortcut(UndoKeys, undo_);
    shortcut(RedoKeys, redo_);
    shortcut(OtherRedoKeys, redo_);
    FollowLanguage(window, [this] {
        undo_->setText(WithKey(tr("Rückgängig"), UndoKeys));
        redo_->setText(WithKey(tr("Wiederholen"), RedoKeys));
    });
}

// Several calls within one event lead to one Record. Record does nothing while Held() is true and
// does not try again, so a call must also follow the release of a control.
void SettingHistoryBase::Changed()
{
    if (pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before Record, so that a change reported from within it is queued anew.
        pending_ = false;
        Record();
    });
}
