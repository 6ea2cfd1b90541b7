// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenCover.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

// Takes widgets that lie under a shown screen out of the Tab order and puts them back later. The
// event filter on the screens calls Update when one is shown or hidden. Update first restores the
// saved focus policies and then determines the covered widgets afresh, comparing rectangles in the
// window's coordinates, so covered_ matches the current screens.
QRect InWindow(const QWidget& widget, const QWidget& window)
{
    return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

}  // namespace

ScreenCover::ScreenCover(QWidget& window, QList<QWidget*> screens)
    : QObject(&window), window_(window), screens_(std::move(screens))
{
    for (QWidget* screen : screens_)
        screen->installEventFilter(this);
    Update();
}

bool ScreenCover::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        Update();
    return QObject::eventFilter(watched, event);
}

void ScreenCover::Update()
{
    for (const Covered& covered : covered_) {
        // The guarded pointer is null if the widget was deleted while covered.
        if (covered.widget)
            covered.widget->setFocusPolicy(covered.policy);
    }
    covered_.clear();
    const auto onScreen = [this](const QWidget* widget) {
        return std::any_of(screens_.begin(), screens_.end(), [widget](const QWidget* screen) {
            return screen == widget || screen->isAncestorOf(widget);
        });
    };
    for (const QWidget* screen : screens_) {
        // isHidden looks at the screen's own state, so this also works before the window itself is
        // shown.
        if (screen->isHidden())
            continue;
        const QRect area = InWindow(*screen, window_);
        for (QWidget* widget : window_.findChildren<QWidget*>()) {
            // A widget already covered by an earlier screen has NoFocus by now and is passed over,
            // so its true policy is not overwritten.
            if (widget->focusPolicy() != Qt::NoFocus && !onScreen(widget) &&
                area.contains(InWindow(*widget, window_))) {
                covered_.append({widget, widget->focusPolicy()});
                widget->setFocusPolicy(Qt::NoFocus);
            }
        }
    }
}
