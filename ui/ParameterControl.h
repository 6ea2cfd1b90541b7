// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDoubleSpinBox>
#include <QWidget>

#include <optional>

class QSlider;

// A slider with a spin box beside it for one model parameter; both show the same value.
// A logarithmic range moves the slider by equal factors and shows the value with three
// significant digits.
class ParameterControl : public QWidget {
    Q_OBJECT

public:
    struct Range {
        double minimum;
        double maximum;
        bool logarithmic;
        int decimals;  // of a linear range
    };

    ParameterControl(const Range& range, double value, QWidget* parent = nullptr);

    double Value() const;
    // Clamped into the range; ValueChanged follows when the value changes.
    void SetValue(double value);

    QSlider* Slider() const { return slider_; }
    QDoubleSpinBox* SpinBox() const { return spinBox_; }

signals:
    void ValueChanged(double value);

private:
    int Position(double value) const;
    double ValueAt(int position) const;
    void SliderMoved(int position);
    void SpinBoxChanged(double value);

    Range range_;
    QSlider* slider_;
    QDoubleSpinBox* spinBox_;
};

// Keeps its value unrounded (a fit's result stays exact) and only shows it rounded: a
// linear range with fixed decimals, a logarithmic one with three significant digits and small
// values as powers of ten ("2,5 · 10⁻⁵"), stepping by a factor. Typed text may take either
// form, or the locale's exponent ("2,5e-5"), with either decimal mark (ReadTypedNumber).
// Text that is no number of the range stays as typed when Enter or a change of focus would
// take it, framed in red until the text changes, and the tool tip says why, with the range;
// the value stays.
class ParameterSpinBox : public QDoubleSpinBox {
public:
    ParameterSpinBox(const ParameterControl::Range& range, QWidget* parent = nullptr);

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;
    void stepBy(int steps) override;
    QSize sizeHint() const override;

    // Why the text shown was not taken, in the installed language; empty when it was.
    QString Problem() const;
    static constexpr QColor MarkColour{200, 0, 0};
    static constexpr int MarkWidth = 2;  // px

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Refusal { NotANumber, Ambiguous, OutOfRange };
    std::optional<double> Acceptable(const QString& text) const;
    // Whether the text shown can be taken; if not, it is kept and marked, and with `explain`
    // the reason shown at once.
    bool Take(bool explain);
    bool Refused() const;
    QString ToolTipText() const;

    bool logarithmic_;
    int shownDecimals_;
    std::optional<Refusal> refusal_;
    QString refused_;
};
