// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"
#include "ui_Unit1.h"

#include "ChartPicture.h"
#include "Domain.h"
#include "GalaxyCollage.h"
#include "MassBudget.h"
#include "Parameters.h"
#include "ScreenTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>

namespace {

constexpr int DefaultFontPixels = 11;  // the window's default type, 8 pt
constexpr int ClearedBarWidth = 5;     // px, both bars at start and after "Löschen"
// QLineEdit keeps a fixed 2 px beside its text; the small boxes need them for the text.
constexpr int LineEditInnerMargin = 2;  // px
constexpr int NoticeTop = 8;            // px below the top of the plot surface

const QStringList TextFamilies{QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")};
// The share boxes are 33 px wide and must still show "100 %" whole.
const QStringList NarrowFamilies{QStringLiteral("Liberation Sans Narrow"),
                                 QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")};

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs `action` when `button` becomes checked, whether by the user or by the program;
// checking a button that is already checked changes nothing and runs nothing.
template <typename Action>
void OnChecked(QAbstractButton* button, TForm1* form, Action action)
{
    QObject::connect(button, &QAbstractButton::toggled, form, [action](bool checked) {
        if (checked)
            action();
    });
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    // Set before the layout's style sheet polishes the controls, which fixes their fonts.
    QFont base;
    base.setFamilies(TextFamilies);
    base.setPixelSize(DefaultFontPixels);
    setFont(base);
    ui->setupUi(this);
    // The layout that makes the background fill the client area is built last; send it back.
    ui->Shape3->lower();
    setAttribute(Qt::WA_StyledBackground);
    ApplyFonts();

    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setTextMargins(-LineEditInnerMargin, 0, -LineEditInnerMargin, 0);

    int number = chartpicture::First;
    for (QImage& chart : charts_)
        chart = DrawChartPicture(number++);

    const std::array bars{ui->ScrollBar1, ui->ScrollBar2, ui->ScrollBar3, ui->ScrollBar4};
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const SliderRange& range = SliderRanges[k];
        bars[k]->setRange(range.minimum, range.maximum);
        bars[k]->setSingleStep(1);
        bars[k]->setPageStep(range.pageStep);
        bars[k]->setValue(range.startPosition);
    }

    ui->Image8->setHtml(InfoHtml());
    ui->Image9->setHtml(DatenHtml());
    ui->Label18->setText(CreditLine());
    ui->Label18->adjustSize();

    ui->PaintBox1->SetCurves(&curves_);
    state_.VelocityScale = InitialVelocityScale;
    state_.PresetActive = false;
    ReadDecimalSeparator();
    ConnectActions();
}

TForm1::~TForm1() = default;

void TForm1::ApplyFonts()
{
    for (QWidget* widget : findChildren<QWidget*>()) {
        const QVariant pixels = widget->property("fontPixels");
        if (pixels.isValid()) {
            QFont font = widget->font();
            font.setPixelSize(pixels.toInt());
            if (widget->property("narrowFont").toBool())
                font.setFamilies(NarrowFamilies);
            widget->setFont(font);
        }
        if (widget->property("autoSize").toBool())
            widget->adjustSize();
    }
}

void TForm1::ConnectActions()
{
    for (QScrollBar* bar : {ui->ScrollBar1, ui->ScrollBar2, ui->ScrollBar3, ui->ScrollBar4})
        connect(bar, &QScrollBar::valueChanged, this, &TForm1::ScrollBarChange);
    OnChecked(ui->RadioButton4, this, [this] { HaloModelClick(); });
    OnChecked(ui->RadioButton5, this, [this] { HaloModelClick(); });
    OnChecked(ui->RadioButton1, this, [this] { RadioButton1Click(); });
    OnChecked(ui->RadioButton3, this, [this] { RadioButton3Click(); });
    connect(ui->CheckBox1, &QCheckBox::toggled, this, &TForm1::Recompute);
    for (const GalaxyProfile& galaxy : Galaxies())
        OnChecked(GalaxyButton(galaxy), this, [this, &galaxy] { GalaxyClick(galaxy); });
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button3, &QPushButton::clicked, this,
            [this] { FitExample(PresetKind::IsothermalExample, ui->RadioButton4); });
    connect(ui->Button6, &QPushButton::clicked, this,
            [this] { FitExample(PresetKind::NfwExample, ui->RadioButton5); });
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui->Button2, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(ui->Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(ui->Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(ui->Button9, &QPushButton::clicked, ui->Panel8, &QWidget::hide);
    connect(ui->Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(ui->Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
}

void TForm1::UpdateParameters()
{
    state_.IsothermalHalo = ui->RadioButton4->isChecked();
    ApplyParameters(state_, ParametersFromPositions(ui->ScrollBar1->value(), ui->ScrollBar2->value(),
                                                    ui->ScrollBar3->value(), ui->ScrollBar4->value(),
                                                    state_.IsothermalHalo));
    const auto texts = ParameterTexts(state_, separator_);
    ui->Edit1->setText(QString::fromStdString(texts[0]));
    ui->Edit2->setText(QString::fromStdString(texts[1]));
    ui->Edit3->setText(QString::fromStdString(texts[2]));
    ui->Edit4->setText(QString::fromStdString(texts[3]));

    ComputeMassBudget(state_, CurrentGalaxy().radius);
    SetMassTexts(MassTexts(state_, separator_));
    const ShareTextPair shares = ShareTexts(state_);
    ui->Edit6->setText(QString::fromStdString(shares.halo));
    ui->Edit7->setText(QString::fromStdString(shares.disk));
    ShowNotices();
}

void TForm1::DrawCurves()
{
    const CurveMode mode = ui->RadioButton3->isChecked() ? CurveMode::Mass : CurveMode::Velocity;
    ::DrawCurves(state_, CurrentGalaxy(), mode, ui->CheckBox1->isChecked(), separator_, curves_,
                 *this);
    ui->PaintBox1->update();
}

void TForm1::Recompute()
{
    UpdateParameters();
    DrawCurves();
}

void TForm1::ScrollBarChange()
{
    if (!state_.PresetActive)
        Recompute();
}

void TForm1::HaloModelClick()
{
    state_.IsothermalHalo = ui->RadioButton4->isChecked();
    if (!state_.PresetActive)
        Recompute();
}

void TForm1::RadioButton1Click()
{
    ui->CheckBox1->setEnabled(true);
    ShowChart(CurrentGalaxy().velocityChart);
    Recompute();
}

void TForm1::RadioButton3Click()
{
    ShowChart(MassChart);
    ui->CheckBox1->setEnabled(false);
    Recompute();
}

void TForm1::GalaxyClick(const GalaxyProfile& galaxy)
{
    ShowChart(galaxy.velocityChart);
    state_.VelocityScale = galaxy.VelocityScale;
    ui->Label9->setText(ToQString(galaxy.darkMatterLabel));
    ui->RadioButton1->setChecked(true);
    ui->RadioButton4->setChecked(true);
    Button1Click();
}

// Start: every slider that moves recomputes on its own, then once more at the end.
void TForm1::Button1Click()
{
    ui->RadioButton4->setChecked(true);
    SetSliders(Preset(CurrentGalaxy(), PresetKind::Start));
    Recompute();
}

void TForm1::FitExample(PresetKind kind, QRadioButton* haloModel)
{
    state_.PresetActive = true;
    haloModel->setChecked(true);
    SetSliders(Preset(CurrentGalaxy(), kind));
    Recompute();
    state_.PresetActive = false;
}

void TForm1::Button4Click()
{
    curves_.Wipe();
    ui->PaintBox1->update();
    SetBarWidths({ClearedBarWidth, ClearedBarWidth});
}

void TForm1::Button5Click()
{
    ui->Panel8->show();
    ui->Panel9->hide();
    ui->Panel7->hide();
    ui->Button9->setFocus();
}

void TForm1::Button7Click()
{
    ui->Panel8->hide();
    ui->Panel9->hide();
    // The collage takes a moment to draw, so only those who open the screen wait for it.
    if (!collageDrawn_) {
        ui->Image7->setPixmap(QPixmap::fromImage(DrawGalaxyCollage()));
        collageDrawn_ = true;
    }
    ui->Panel7->show();
    ui->Button8->setFocus();
}

void TForm1::Button10Click()
{
    ui->Panel8->hide();
    ui->Panel7->hide();
    ui->Panel9->show();
    ui->Button11->setFocus();
}

void TForm1::Button8Click()
{
    ui->Panel7->hide();
    ui->Button1->setFocus();
    QCoreApplication::processEvents();
    Recompute();
}

void TForm1::Button11Click()
{
    ui->Panel9->hide();
    ui->Panel8->hide();
    ui->Panel7->hide();
}

void TForm1::FormActivate()
{
    activated_ = true;
    ShowChart(Galaxies().front().velocityChart);
    ui->Button1->setFocus();
}

void TForm1::SetSliders(const SliderPositions& positions)
{
    ui->ScrollBar1->setValue(positions.p1);
    ui->ScrollBar2->setValue(positions.p2);
    ui->ScrollBar3->setValue(positions.p3);
    ui->ScrollBar4->setValue(positions.p4);
}

void TForm1::ShowChart(int number)
{
    ui->Image1->setPixmap(QPixmap::fromImage(charts_[number - chartpicture::First]));
}

void TForm1::ShowNotices()
{
    QStringList lines;
    for (const std::string& notice : Notices(state_))
        lines << QString::fromStdString(notice);
    if (lines.isEmpty()) {
        ui->NoticeLabel->hide();
        return;
    }
    ui->NoticeLabel->setText(lines.join(QLatin1Char('\n')));
    ui->NoticeLabel->adjustSize();
    const QRect plot = ui->PaintBox1->geometry();
    ui->NoticeLabel->move(plot.x() + (plot.width() - ui->NoticeLabel->width()) / 2,
                          plot.y() + NoticeTop);
    ui->NoticeLabel->show();
}

void TForm1::ReadDecimalSeparator()
{
    separator_ = locale().decimalPoint().toStdString();
}

QRadioButton* TForm1::GalaxyButton(const GalaxyProfile& galaxy) const
{
    return findChild<QRadioButton*>(ToQString(galaxy.radioButton));
}

const GalaxyProfile& TForm1::CurrentGalaxy() const
{
    for (const GalaxyProfile& galaxy : Galaxies()) {
        if (GalaxyButton(galaxy)->isChecked())
            return galaxy;
    }
    return Galaxies().front();
}

void TForm1::SetMassTexts(const MassTextPair& texts)
{
    ui->Edit5->setText(QString::fromStdString(texts.disk));
    ui->Edit8->setText(QString::fromStdString(texts.halo));
}

void TForm1::SetBarWidths(const BarWidthPair& widths)
{
    ui->Shape1->resize(widths.halo, ui->Shape1->height());
    ui->Shape2->resize(widths.disk, ui->Shape2->height());
}

bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !activated_)
        FormActivate();
    return QWidget::event(event);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        ReadDecimalSeparator();
    QWidget::changeEvent(event);
}
