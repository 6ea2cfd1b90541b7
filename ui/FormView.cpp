// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QMetaObject>
#include <QResizeEvent>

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
    scale_ = std::min({1.0, static_cast<qreal>(room.width()) / extent_.width(),
                       static_cast<qreal>(room.height()) / extent_.height()});
    // The form fills the window, so its background lies under the whole of it.
    const QSize formSize(std::ceil(room.width() / scale_), std::ceil(room.height() / scale_));
    proxy_->resize(formSize);
    setSceneRect(0, 0, formSize.width(), formSize.height());
    setTransform(QTransform::fromScale(scale_, scale_));
    // Only a scaled chart needs smoothing; at scale 1 every pixel is the form's own.
    setRenderHint(QPainter::SmoothPixmapTransform, scale_ < 1);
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
