// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDoubleSpinBox>
#include <QWidget>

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
// form, or the locale's exponent ("2,5e-5").
class ParameterSpinBox : public QDoubleSpinBox {
public:
    ParameterSpinBox(const ParameterControl::Range& range, QWidget* parent = nullptr);

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;
    void stepBy(int steps) override;
    QSize sizeHint() const override;

private:
    bool logarithmic_;
    int shownDecimals_;
};
