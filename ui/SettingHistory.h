// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QUndoStack>

#include <functional>
#include <utility>

class QAction;

class QWidget;

// Undo and redo for a window whose state is one setting value: each change the user makes is
// one step from the setting before to the one after, recorded when the event that made it is
// done (a click that moves four sliders is one step) and, while `held` says a control is being
// dragged, when it is let go (a drag is one step). Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo,
// and the window's context menu has both.
class SettingHistoryBase : public QObject {
    Q_OBJECT

public:
    SettingHistoryBase(QWidget& window, std::function<bool()> held);
    QUndoStack& Stack() { return stack_; }
    // The setting may have changed: recorded once the current event is done.
    void Changed();

protected:
    virtual void Record() = 0;
    bool Held() const { return held_(); }

private:
    std::function<bool()> held_;
    QUndoStack stack_;
    QAction* undo_;
    QAction* redo_;
    bool pending_ = false;
};

template <typename Setting>
class SettingHistory : public SettingHistoryBase {
public:
    SettingHistory(QWidget& window, std::function<Setting()> take, std::function<void(const Setting&)> apply,
                   std::function<bool()> held = [] { return false; })
        : SettingHistoryBase(window, std::move(held)), take_(std::move(take)), apply_(std::move(apply)), shown_(take_())
    {
    }

private:
    class Step : public QUndoCommand {
    public:
        Step(SettingHistory& history, Setting before, Setting after)
            : history_(history), before_(std::move(before)), after_(std::move(after))
        {
        }
        void undo() override { history_.Show(before_); }
        // Pushing the step redoes it: the window shows it already.
        void redo() override
        {
            if (!first_)
                history_.Show(after_);
            first_ = false;
        }

    private:
        SettingHistory& history_;
        Setting before_;
        Setting after_;
        bool first_ = true;
    };

    void Record() override
    {
        if (Held())
            return;
        Setting now = take_();
        if (now == shown_)
            return;
        Setting before = std::exchange(shown_, now);
        Stack().push(new Step(*this, std::move(before), std::move(now)));
    }

    void Show(const Setting& setting)
    {
        apply_(setting);
        shown_ = take_();
    }

    std::function<Setting()> take_;
    std::function<void(const Setting&)> apply_;
    Setting shown_;
};
