// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParameterControl.h"

#include "NumberText.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// Slider steps across the whole range: finer than a pixel on any screen.
constexpr int SliderSteps = 1000;
// One spin box step of a logarithmic value: ten steps per decade.
constexpr double LogStep = 1.2589254117941673;  // 10^0.1

}  // namespace

// Sets up both widgets first and connects them last, so that ValueChanged is not emitted while the
// control is being built.
ParameterControl::ParameterControl(const Range& range, double value, QWidget* parent)
    : QWidget(parent), range_(range), slider_(new QSlider(Qt::Horizontal, this))
{
    spinBox_ = new ParameterSpinBox(range, this);
    slider_->setRange(0, SliderSteps);
    slider_->setMinimumWidth(90);
    // The range goes in before the value: a fresh QDoubleSpinBox is limited to 0 to 99.99 and
    // would cut a larger value down.
    spinBox_->setRange(range.minimum, range.maximum);
    // Without keyboard tracking half-typed numbers are not reported; the value changes on Enter,
    // on loss of focus or by a step.
    spinBox_->setKeyboardTracking(false);
    spinBox_->setMinimumWidth(80);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slider_, 1);
    layout->addWidget(spinBox_);
    spinBox_->setValue(value);
    // Reads the value back instead of using the argument, because the spin box may have clamped
    // it.
    slider_->setValue(Position(Value()));
    connect(slider_, &QSlider::valueChanged, this, &ParameterControl::SliderMoved);
    connect(spinBox_, &QDoubleSpinBox::valueChanged, this, &ParameterControl::SpinBoxChanged);
}

double ParameterControl::Value() const { return spinBox_->value(); }

void ParameterControl::SetValue(double value)
{
    spinBox_->setValue(value);
}

int ParameterControl::Position(double value) const
{
    // Needs maximum above minimum, and for a logarithmic range minimum above 0. From 0.001 to 10
    // the value 0.1 gives log(100) / log(10000) = 0.5, so position 500.
    const double share = range_.logarithmic
                             ? std::log(value / range_.minimum) / std::log(range_.maximum / range_.minimum)
                             : (value - range_.minimum) / (range_.maximum - range_.minimum);
    return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * SliderSteps));
}

double ParameterControl::ValueAt(int position) const
{
    const double share = static_cast<double>(position) / SliderSteps;
    if (range_.logarithmic)
        return range_.minimum * std::pow(range_.maximum / range_.minimum, share);
    return range_.minimum + share * (range_.maximum - range_.minimum);
}

void ParameterControl::SliderMoved(int position)
{
    {
        // Blocked, or SpinBoxChanged would run as well and ValueChanged would be emitted twice for
        // one move.
        const QSignalBlocker block(spinBox_);
        spinBox_->setValue(ValueAt(position));
    }
    emit ValueChanged(Value());
}

void ParameterControl::SpinBoxChanged(double value)
{
    {
        // Blocked, or SliderMoved would write the slider's coarse value back. In a range from 0 to
        // 10, 3.14159 sets position 314, which would turn the value into 3.14.
        const QSignalBlocker block(slider_);
        slider_->setValue(Position(value));
    }
    emit ValueChanged(value);
}

ParameterSpinBox::ParameterSpinBox(const ParameterControl::Range& range, QWidget* parent)
    : QDoubleSpinBox(parent), logarithmic_(range.logarithmic), shownDecimals_(range.decimals)
{
    // QDoubleSpinBox rounds what it stores, limits included, to its decimals. With the default
    // two, a minimum of 0.00002 would become 0; shownDecimals_ rounds only the text.
    setDecimals(15);
    if (!logarithmic_)
        setSingleStep(std::pow(10.0, -shownDecimals_));
    // The mark stays while the text refused does; the spin box sets its text without a signal.
    connect(lineEdit(), &QLineEdit::textChanged, this, qOverload<>(&QWidget::update));
    lineEdit()->installEventFilter(this);
}

QString ParameterSpinBox::textFromValue(double value) const
{
    return logarithmic_ ? NumberText(locale(), value, 3, DrawsSuperscripts(font()))
                        : locale().toString(value, 'f', shownDecimals_);
}

std::optional<double> ParameterSpinBox::Acceptable(const QString& text) const
{
    // Unreadable text and a number outside the limits both end as nullopt; Take reads the text
    // again to tell them apart.
    const std::optional<double> value = ReadTypedNumber(locale(), text).value;
    if (value && *value >= minimum() && *value <= maximum())
        return value;
    return std::nullopt;
}

double ParameterSpinBox::valueFromText(const QString& text) const
{
    // For text that cannot be taken the current value is the answer, so interpreting it changes
    // nothing.
    return Acceptable(text).value_or(value());
}

QValidator::State ParameterSpinBox::validate(QString& text, int&) const
{
    // Anything may be typed; what cannot be taken is kept and explained (Take).
    return Acceptable(text) ? QValidator::Acceptable : QValidator::Intermediate;
}

bool ParameterSpinBox::Refused() const
{
    // Comparing the texts ends the refusal as soon as one character changes, even before
    // eventFilter clears refusal_.
    return refusal_ && lineEdit()->displayText() == refused_;
}

bool ParameterSpinBox::Take(bool explain)
{
    const QString text = lineEdit()->displayText();
    // The value's own display is let through first, because rounding can carry it past a limit: a
    // maximum of 2.346 shown with two decimals reads 2.35.
    if (text == textFromValue(value()) || Acceptable(text)) {
        refusal_.reset();
        return true;
    }
    const TypedNumber typed = ReadTypedNumber(locale(), text);
    refused_ = text;
    // A readable number that gets here has failed only on the limits.
    refusal_ = typed.value                                              ? Refusal::OutOfRange
               : typed.problem == TypedNumber::Problem::Ambiguous ? Refusal::Ambiguous
                                                                        : Refusal::NotANumber;
    update();
    // After the focus has moved on, which would take a tip shown now away at once.
    if (explain) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (Refused())
                    QToolTip::showText(mapToGlobal(QPoint(0, height())), ToolTipText(), this);
            },
            Qt::QueuedConnection);
    }
    return false;
}

QString ParameterSpinBox::Problem() const
{
    // This also guards the dereference of refusal_ below.
    if (!Refused())
        return QString();
    const QString text = refused_.trimmed();
    const QString from = textFromValue(minimum());
    const QString to = textFromValue(maximum());
    switch (*refusal_) {
    case Refusal::NotANumber:
        // One arg call fills all places at once, so a typed „%2“ is not itself replaced.
        return QCoreApplication::translate("ParameterControl", "„%1“ ist keine Zahl. Erlaubt sind Zahlen von %2 bis %3.")
            .arg(text, from, to);
    case Refusal::Ambiguous:
        return QCoreApplication::translate("ParameterControl",
                                           "„%1“ ist mehrdeutig: „%4“ kann hier Tausender trennen. Als Dezimalzeichen "
                                           "bitte „%5“ schreiben. Erlaubt sind Zahlen von %2 bis %3.")
            .arg(text, from, to, locale().groupSeparator(), locale().decimalPoint());
    case Refusal::OutOfRange:
        return QCoreApplication::translate("ParameterControl", "%1 liegt außerhalb des erlaubten Bereichs von %2 bis %3.")
            .arg(text, from, to);
    }
    return QString();
}

QString ParameterSpinBox::ToolTipText() const
{
    // The typed text is escaped, as it may hold characters that rich text would read as tags;
    // toolTip() goes in as it is.
    return QStringLiteral("<p style=\"color: %1\">%2</p>%3")
        .arg(MarkColour.name(), Problem().toHtmlEscaped(), toolTip());
}

bool ParameterSpinBox::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && Refused()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ToolTipText(), this);
        return true;
    }
    return QDoubleSpinBox::event(event);
}

bool ParameterSpinBox::eventFilter(QObject* watched, QEvent* event)
{
    // Forgets the refusal at the first repaint with another text. Otherwise „abc“, refused,
    // shortened to „ab“ and completed again, would be marked before anyone pressed Enter.
    if (watched == lineEdit() && event->type() == QEvent::Paint && refusal_ && !Refused()) {
        refusal_.reset();
        update();
    }
    return QDoubleSpinBox::eventFilter(watched, event);
}

void ParameterSpinBox::keyPressEvent(QKeyEvent* event)
{
    // The spin box would put its value back over a text it cannot take.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !Take(true)) {
        event->accept();
        return;
    }
    QDoubleSpinBox::keyPressEvent(event);
}

void ParameterSpinBox::focusOutEvent(QFocusEvent* event)
{
    // Another window or a menu taking the focus is no moment to explain; the mark stays.
    const bool explain = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (!Take(explain)) {
        // The base handler, which would interpret the text, is left out, so the line edit has to
        // be told here that the focus is gone.
        QCoreApplication::sendEvent(lineEdit(), event);
        QWidget::focusOutEvent(event);
        return;
    }
    QDoubleSpinBox::focusOutEvent(event);
}

void ParameterSpinBox::paintEvent(QPaintEvent* event)
{
    QDoubleSpinBox::paintEvent(event);
    if (!Refused())
        return;
    QPainter painter(this);
    painter.setPen(QPen(MarkColour, MarkWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen is centred on its path: moving a 2 px line in by 1 px keeps it whole inside the
    // widget.
    const double inside = MarkWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inside, inside, -inside, -inside));
}

void ParameterSpinBox::stepBy(int steps)
{
    // Ten steps multiply by 10, three steps down nearly halve (0.501); setValue keeps the result
    // within the range.
    if (logarithmic_)
        setValue(value() * std::pow(LogStep, steps));
    else
        QDoubleSpinBox::stepBy(steps);
}

QSize ParameterSpinBox::sizeHint() const
{
    QSize hint = QDoubleSpinBox::sizeHint();
    if (logarithmic_) {
        // Three digits at the range's least power of ten, "8,88 · 10⁻⁵", are wider than the
        // ends of the range that the spin box measures.
        const QFontMetrics metrics = fontMetrics();
        // A minimum of 0.000025 has a log10 of about −4.6, floored to −5, so the text measured is
        // that of 0.0000888.
        const double widest = 8.88 * std::pow(10.0, std::floor(std::log10(minimum())));
        const int ends = std::max(metrics.horizontalAdvance(textFromValue(minimum())),
                                  metrics.horizontalAdvance(textFromValue(maximum())));
        hint.rwidth() += std::max(0, metrics.horizontalAdvance(textFromValue(widest)) - ends);
    }
    return hint;
}
