// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the controls an information screen lies over out of the keyboard's reach while it is
// shown: the mouse cannot get at them, and Tab must not either, or keys would move a slider or
// press "Ende" that no one can see.
class ScreenCover : public QObject {
public:
    ScreenCover(QWidget& window, QList<QWidget*> screens);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Update();

    QWidget& window_;
    QList<QWidget*> screens_;
    struct Covered {
        QPointer<QWidget> widget;
        Qt::FocusPolicy policy;
    };
    QList<Covered> covered_;
};
