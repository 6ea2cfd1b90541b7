// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QMetaObject>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <cmath>

FormView::FormView(QWidget* form, QSize extent)
    : form_(form), proxy_(scene_.addWidget(form)), extent_(extent)
{
    setScene(&scene_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWindowTitle(form->windowTitle());
    setWindowIcon(form->windowIcon());
    setMinimumSize(std::ceil(extent.width() * MinimumScale), std::ceil(extent.height() * MinimumScale));
    resize(form->size());
    proxy_->setFocus();
    form->installEventFilter(this);
    const auto key = [this](const QKeySequence& keys, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    key(QKeySequence::ZoomIn, [this] { Zoom(ZoomStep); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { Zoom(ZoomStep); });
    key(QKeySequence::ZoomOut, [this] { Zoom(1 / ZoomStep); });
    key(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { FillWindow(); });
    key(QKeySequence(Qt::Key_F11), [this] { ToggleFullScreen(); });
}

void FormView::ShowWithinScreen()
{
    if (const QScreen* shown = screen()) {
        const QRect free = shown->availableGeometry();
        resize(size().boundedTo(free.size()));
        move(free.topLeft());
    }
    showMaximized();
}

qreal FormView::Filling() const
{
    const QSize room = viewport()->size();
    return std::min(static_cast<qreal>(room.width()) / extent_.width(),
                    static_cast<qreal>(room.height()) / extent_.height());
}

void FormView::Zoom(qreal factor)
{
    zoom_ = std::clamp(scale_ * factor, MinimumScale, std::max(MinimumScale, Filling()));
    Fit();
}

void FormView::FillWindow()
{
    zoom_ = std::max(MinimumScale, Filling());
    Fit();
}

void FormView::ToggleFullScreen()
{
    if (isFullScreen()) {
        zoom_.reset();
        showMaximized();
    } else {
        showFullScreen();
        FillWindow();
    }
}

void FormView::SetExtent(QSize extent)
{
    extent_ = extent;
    setMinimumSize(std::ceil(extent.width() * MinimumScale), std::ceil(extent.height() * MinimumScale));
    Fit();
}

void FormView::Fit()
{
    const QSize room = viewport()->size();
    // A zoom stays within the window; without one the form never grows beyond its design.
    scale_ = zoom_ ? std::min(*zoom_, std::max(MinimumScale, Filling())) : std::min(1.0, Filling());
    // The form fills the window, so its background lies under the whole of it.
    const QSize formSize(std::ceil(room.width() / scale_), std::ceil(room.height() / scale_));
    proxy_->resize(formSize);
    setSceneRect(0, 0, formSize.width(), formSize.height());
    setTransform(QTransform::fromScale(scale_, scale_));
    // Enlarged, the form may draw its pictures afresh for the device pixels they cover.
    form_->setProperty(ViewScaleProperty, scale_ > 1 ? scale_ * devicePixelRatioF() : 1.0);
    // Only a scaled chart needs smoothing; at scale 1 every pixel is the form's own.
    setRenderHint(QPainter::SmoothPixmapTransform, scale_ != 1);
}

void FormView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    Fit();
}

bool FormView::event(QEvent* event)
{
    // The form learns that its window became active, as it would on its own.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        QCoreApplication::sendEvent(form_, event);
    return QGraphicsView::event(event);
}

bool FormView::eventFilter(QObject* watched, QEvent* event)
{
    // The form closing ("Ende") closes its window.
    if (watched == form_ && event->type() == QEvent::Close)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    // Its title follows the language.
    if (watched == form_ && event->type() == QEvent::WindowTitleChange)
        setWindowTitle(form_->windowTitle());
    return QGraphicsView::eventFilter(watched, event);
}
