// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParameterControl.h"

#include "NumberText.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

// Slider steps across the whole range: finer than a pixel on any screen.
constexpr int SliderSteps = 1000;
// One spin box step of a logarithmic value: ten steps per decade.
constexpr double LogStep = 1.2589254117941673;  // 10^0.1

}  // namespace

ParameterControl::ParameterControl(const Range& range, double value, QWidget* parent)
    : QWidget(parent), range_(range), slider_(new QSlider(Qt::Horizontal, this))
{
    spinBox_ = new ParameterSpinBox(range, this);
    slider_->setRange(0, SliderSteps);
    slider_->setMinimumWidth(90);
    spinBox_->setRange(range.minimum, range.maximum);
    // A typed number is reported once, when it is finished, and not as 1, 15 and 150 on the way.
    spinBox_->setKeyboardTracking(false);
    spinBox_->setMinimumWidth(80);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slider_, 1);
    layout->addWidget(spinBox_);
    // The range must be set before this, since the spin box clamps to the range it has at that
    // moment. The slider then follows Value(), which may differ from the argument after clamping.
    spinBox_->setValue(value);
    slider_->setValue(Position(Value()));
    // Connected last, so that construction emits no ValueChanged.
    connect(slider_, &QSlider::valueChanged, this, &ParameterControl::SliderMoved);
    connect(spinBox_, &QDoubleSpinBox::valueChanged, this, &ParameterControl::SpinBoxChanged);
}

// The spin box holds the value; the slider is only a view of it with 1001 positions.
double ParameterControl::Value() const { return spinBox_->value(); }

void ParameterControl::SetValue(double value)
{
    spinBox_->setValue(value);
}

// Gives the nearest slider step for a value. On a logarithmic range 1 .. 10000, the value 100 has
// share 0.5 and position 500. Such a range needs a minimum above zero, and minimum and maximum
// must differ in either kind.
int ParameterControl::Position(double value) const
{
    const double share = range_.logarithmic
                             ? std::log(value / range_.minimum) / std::log(range_.maximum / range_.minimum)
                             : (value - range_.minimum) / (range_.maximum - range_.minimum);
    return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * SliderSteps));
}

// The inverse of Position, up to the slider's step: position 500 on 1 .. 10000 gives 100.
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
        // Unblocked, the spin box would answer through SpinBoxChanged and ValueChanged would go
        // out twice.
        const QSignalBlocker block(spinBox_);
        spinBox_->setValue(ValueAt(position));
    }
    emit ValueChanged(Value());
}

void ParameterControl::SpinBoxChanged(double value)
{
    {
        // Unblocked, the slider's rounded position would come back through SliderMoved and replace
        // the exact value: on 0 .. 10, 3.14159 sits at position 314 and would return as 3.14.
        const QSignalBlocker block(slider_);
        slider_->setValue(Position(value));
    }
    emit ValueChanged(value);
}

ParameterSpinBox::ParameterSpinBox(const ParameterControl::Range& range, QWidget* parent)
    : QDoubleSpinBox(parent), logarithmic_(range.logarithmic), shownDecimals_(range.decimals)
{
    // The spin box rounds its value to this many decimals, so it gets far more than are shown;
    // with two, 2.5e-5 would be stored as 0.
    setDecimals(15);
    if (!logarithmic_)
        setSingleStep(std::pow(10.0, -shownDecimals_));
}

QString ParameterSpinBox::textFromValue(double value) const
{
    return logarithmic_ ? NumberText(locale(), value, 3, DrawsSuperscripts(font()))
                        : locale().toString(value, 'f', shownDecimals_);
}

double ParameterSpinBox::valueFromText(const QString& text) const
{
    // Unreadable text counts as 0, but validate never calls such text Acceptable.
    return NumberFromText(locale(), text).value_or(0);
}

QValidator::State ParameterSpinBox::validate(QString& text, int&) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QValidator::Intermediate;
    const std::optional<double> value = NumberFromText(locale(), t);
    if (!value) {
        // On the way to a number: a digit, sign, separator, exponent or power of ten at a time.
        static const QRegularExpression typing(QStringLiteral("^[0-9.,eE+\\- ·×*^⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻]*$"));
        return typing.match(t).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
    }
    // A number outside the range may still be on its way into it: with 10 .. 500, "1" can become
    // "150".
    return *value >= minimum() && *value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void ParameterSpinBox::stepBy(int steps)
{
    // Ten steps up multiply by ten, negative steps divide, and setValue clamps the result.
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
        // A minimum of 2e-5 has the floored exponent -5, which gives 8.88e-5 as the text to
        // measure.
        const double widest = 8.88 * std::pow(10.0, std::floor(std::log10(minimum())));
        const int ends = std::max(metrics.horizontalAdvance(textFromValue(minimum())),
                                  metrics.horizontalAdvance(textFromValue(maximum())));
        hint.rwidth() += std::max(0, metrics.horizontalAdvance(textFromValue(widest)) - ends);
    }
    return hint;
}
