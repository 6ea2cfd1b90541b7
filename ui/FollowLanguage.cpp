// SPDX-License-Identifier: GPL-3.0-or-later
#include "FollowLanguage.h"

#include <QEvent>
#include <QWidget>

namespace {

// Calls `setTexts` once when constructed and again at each LanguageChange the window receives. As
// the window's child it is deleted with it, and the event goes on to the window afterwards.
class LanguageFollower : public QObject {
public:
    LanguageFollower(QWidget& window, std::function<void()> setTexts)
        : QObject(&window), window_(window), setTexts_(std::move(setTexts))
    {
        window.installEventFilter(this);
        setTexts_();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::LanguageChange)
            setTexts_();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    std::function<void()> setTexts_;
};

}  // namespace

// The bare `new` does not leak: the window owns the follower.
void FollowLanguage(QWidget& window, std::function<void()> setTexts)
{
    new LanguageFollower(window, std::move(setTexts));
}
