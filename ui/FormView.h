// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSize>

#include <optional>

class QGraphicsProxyWidget;

// The window around a form of fixed design. Where the window has room for the part of the
// form that must be seen, the form is shown at its designed size, pixel for pixel; in a
// smaller window the whole form is scaled down to fit, never cut off. Text, lines and
// controls are drawn afresh at the scale, so they stay sharp, and every control keeps working
// through the scaling. For a projector the form can also be enlarged, keeping its proportions:
// Ctrl+Plus and Ctrl+Minus zoom in steps within the window, Ctrl+0 fills the window with it,
// F11 switches to full screen (filled) and back.
// The form's dynamic property that holds, while the form is enlarged, the device pixels per
// form pixel it is shown with, and 1 at the designed size and below; set at every change.
inline constexpr char ViewScaleProperty[] = "viewScale";

class FormView : public QGraphicsView {
    Q_OBJECT

public:
    // Takes the form; `extent` is the part of it, from its top-left corner, that must show.
    FormView(QWidget* form, QSize extent);

    QWidget* Form() const { return form_; }
    // The part that must show grew or shrank: the scale follows.
    void SetExtent(QSize extent);
    // Form pixels to window pixels: 1 where the form fits, less than 1 where it does not,
    // the zoom's where one is chosen.
    qreal Scale() const { return scale_; }
    // Shows the window maximised, and where nothing maximises it (no window manager) at most
    // as large as the screen's free area and inside it.
    void ShowWithinScreen();

    // Below this the type of the form becomes too small to read.
    static constexpr qreal MinimumScale = 0.4;
    // One step of Ctrl+Plus or Ctrl+Minus.
    static constexpr qreal ZoomStep = 1.25;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();
    // The largest scale at which the form's extent fits the window.
    qreal Filling() const;
    void Zoom(qreal factor);
    void FillWindow();
    void ToggleFullScreen();

    QGraphicsScene scene_;
    QWidget* form_;
    QGraphicsProxyWidget* proxy_;
    QSize extent_;
    qreal scale_ = 1;
    std::optional<qreal> zoom_;  // chosen by the keys; none for the designed size or less
};
