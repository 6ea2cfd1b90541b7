// SPDX-License-Identifier: GPL-3.0-or-later
// A class of students at the window: thousands of random actions, offscreen and seeded. After
// every action the window must show what a fresh computation from its controls gives.
//
//   MONKEY_SEED     seed of the action sequence (default DefaultSeed); every failure names it
//   MONKEY_ACTIONS  number of actions (default DefaultActions)
//   MONKEY_TRACE    when set, each action is printed before it runs, to find one that crashes
// QtTest's time limit for the run grows with the number of actions unless QTEST_FUNCTION_TIMEOUT
// is set.
#include "ChartPicture.h"
#include "Domain.h"
#include "Fit.h"
#include "FormFixture.h"
#include "Look.h"
#include "MassModel.h"
#include "ModelUpdate.h"
#include "Mond.h"
#include "Plotter.h"
#include "ReadOut.h"
#include "RecordingSurface.h"
#include "ResidualStrip.h"
#include "Texts.h"

#include <QtTest>
#include <QtWidgets>

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr unsigned long long DefaultSeed = 3198;
constexpr unsigned long long DefaultActions = 3000;
// A generous time per action, about four times the 11 ms one takes on a busy 2-core machine;
// never less than QtTest's own default, which the short runs under Valgrind need.
constexpr unsigned long long MillisecondsPerAction = 40;
constexpr unsigned long long LeastTimeoutMilliseconds = 300'000;
constexpr int RecentActions = 15;     // shown with a failure
constexpr qint64 ProgressMilliseconds = 30'000;  // a long run says this often how far it is
constexpr int ClearedBarWidth = 5;    // px, the bars at start and after "Löschen"
constexpr int DragOvershoot = 30;     // px a drag may run past either end of a slider
constexpr int ButtonIndicatorX = 6;   // px from the left: where a user hits a radio button
constexpr int FloatingPointErrors = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

const QLocale German(QLocale::German, QLocale::Germany);
const QLocale English(QLocale::English, QLocale::UnitedStates);

// Per slider, the position where its parameter is 0: aD at -200, ρ0 at -1000, aH at -500 (and
// the NFW profile is undefined below it); Σ0 never is.
constexpr std::array<std::optional<int>, 4> ZeroPositions{std::nullopt, -200, -1000, -500};

// What a student does, and how often: five ways to move a slider, a push button, a radio button
// or the check box, a change of the regional settings.
enum class Act { Jump, Drag, MouseStep, Trigger, Key, Button, Choose, Locale };
constexpr std::array<double, 8> ActWeights{16, 8, 8, 12, 6, 24, 22, 4};

// Buttons by how often a student presses them; "Ende" rarely, since the window then starts anew.
struct ButtonWeight {
    const char* name;
    double weight;
};
constexpr std::array<ButtonWeight, 13> Buttons{{
    {"Button1", 10}, {"Button2", 1}, {"Button3", 10}, {"Button4", 8}, {"Button5", 3},
    {"Button6", 10}, {"Button7", 2}, {"Button8", 10}, {"Button9", 10}, {"Button10", 3},
    {"Button11", 10}, {"BestFitButton", 3}, {"MondFitButton", 3},
}};
const QStringList Choices{"RadioButton1", "RadioButton3", "RadioButton4", "RadioButton5",
                          "RadioButton6", "RadioButton7", "RadioButton8", "RadioButton9",
                          "CheckBox1", "MondCheckBox"};
const QStringList Overlays{"Panel7", "Panel8", "Panel9"};

unsigned long long EnvNumber(const char* name, unsigned long long fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What the window must show after a recompute with these inputs, computed afresh.
struct Fresh {
    ModelState state;
    DisplayTexts texts;
    std::vector<std::string> notices;
    RecordingSurface curves;
    BarWidthPair bars{0, 0};
    int raised = 0;  // floating-point error flags the model code raised
};

// Qt's text layout, styles and painting may leave floating-point flags raised, so the flags are
// not read across a whole action. The model code is deterministic in its inputs: running it
// here again on exactly the inputs of the window's last recompute, between clearing and testing
// the flags, shows whether our own code divides by zero, overflows or computes an invalid
// value. The intermediate recomputes of Start and of drags pass positions that are drawn as
// targets of other actions, so they are covered too.
// `mondDisk`: the disk positions MOND was fitted to, which it keeps.
Fresh Compute(const SliderPositions& positions, HaloProfile profile, const GalaxyProfile& galaxy,
              CurveMode mode, bool components, bool mond, std::string_view separator,
              const std::optional<SliderPositions>& mondDisk)
{
    Fresh fresh;
    std::feclearexcept(FE_ALL_EXCEPT);
    fresh.texts = UpdateModel(fresh.state, positions, profile, galaxy, separator);
    for (const Notice notice : Notices(fresh.state))
        fresh.notices.push_back(NoticeText(notice));
    const ModelState& s = fresh.state;
    const ModelState mondModel =
        mondDisk ? StateAt(galaxy, {mondDisk->p1, mondDisk->p2, positions.p3, positions.p4}, profile) : s;
    const ModelState* own = mondDisk ? &mondModel : nullptr;
    DrawCurves(ComputeCurves(s, galaxy, mode, components, mond, own), fresh.curves);
    fresh.bars = BarWidths(fresh.state);
    // The fit panel and the read-out of the same state.
    const std::span<const ObservedPoint> points = ObservedPoints(galaxy);
    if (TotalVelocityFit(s, galaxy))
        Residuals(points, [&s](long double r) { return TotalVelocity(s, r); });
    if (mond && MondFit(mondModel, galaxy))
        Residuals(points, [&mondModel](long double r) { return MondVelocity(mondModel, r); });
    const std::vector<CurveSamples> samples = SampleCurves(s, mode, components, mond, own);
    for (const ObservedPoint& point : points)
        ReadOutHtml(ChartGeometry::PlotColumn(point.column), samples, mode, &point, separator, QtTranslate());
    fresh.raised = std::fetestexcept(FloatingPointErrors);
    return fresh;
}

QString FlagNames(int flags)
{
    QStringList names;
    if (flags & FE_DIVBYZERO)
        names << "division by zero";
    if (flags & FE_INVALID)
        names << "invalid";
    if (flags & FE_OVERFLOW)
        names << "overflow";
    return names.join(", ");
}

void CompareState(const ModelState& shown, const ModelState& fresh, QStringList& problems)
{
    const auto field = [&](const char* name, long double a, long double b) {
        if (a != b && !(std::isnan(a) && std::isnan(b)))
            problems << QString("State().%1 is %2, fresh %3")
                            .arg(name)
                            .arg(static_cast<double>(a), 0, 'g', 17)
                            .arg(static_cast<double>(b), 0, 'g', 17);
    };
    field("Sigma0", shown.Sigma0, fresh.Sigma0);
    field("DiskScale", shown.DiskScale, fresh.DiskScale);
    field("HaloDensity", shown.HaloDensity, fresh.HaloDensity);
    field("HaloScale", shown.HaloScale, fresh.HaloScale);
    field("Halo", Index(shown.Halo), Index(fresh.Halo));
    field("DiskMass", shown.DiskMass, fresh.DiskMass);
    field("HaloMass", shown.HaloMass, fresh.HaloMass);
    field("TotalMass", shown.TotalMass, fresh.TotalMass);
    field("HaloPercent", shown.HaloPercent, fresh.HaloPercent);
    field("DiskPercent", shown.DiskPercent, fresh.DiskPercent);
}

// What an action must have done, as far as it can be told before it runs.
struct Outcome {
    int recomputes = 0;
    bool clears = false;  // "Löschen"
    bool closes = false;  // "Ende"
    QStringList problems;
};

class Monkey {
public:
    Monkey(unsigned long long seed, bool trace) : random_(seed), trace_(trace)
    {
        for (const GalaxyProfile& galaxy : Galaxies())
            velocityCharts_[GalaxyIndex(galaxy)] = DrawVelocityChart(galaxy);
        massChart_ = DrawMassChart();
    }

    QStringList Open()
    {
        form_ = ShownForm();
        if (!form_)
            return {"the window did not become active"};
        separator_ = QLocale().decimalPoint().toStdString();
        recomputed_ = false;
        cleared_ = false;
        mondDisk_.reset();
        overlay_.clear();

        QStringList problems;
        ExpectFocus("Button1", "start-up", problems);
        // Every control of the window is there for the user to reach at start.
        for (int k = 1; k <= 4; ++k) {
            if (!Reachable(Slider(k)))
                problems << QString("ScrollBar%1 cannot be reached").arg(k);
        }
        for (const QString& name : Choices) {
            if (!Reachable(Choice(name)))
                problems << name + " cannot be reached";
        }
        for (const ButtonWeight& button : Buttons) {
            const bool onOverlay = Overlays.contains(Control(button.name)->parentWidget()->objectName());
            if (Reachable(Control<QPushButton>(button.name)) == onOverlay)
                problems << QString("%1 %2 reachable").arg(button.name, onOverlay ? "is" : "is not");
        }
        return problems << CheckWindow();
    }

    QStringList Step(int index)
    {
        index_ = index;
        const int wipesBefore = form_->Curves().wipes();
        Outcome outcome = RandomAction();
        if (outcome.closes) {
            if (form_->isVisible())
                outcome.problems << "\"Ende\" left the window open";
            return outcome.problems << Open();
        }
        // The repaint between two actions of a user.
        QCoreApplication::processEvents();
        // Switched off, by a click or a key, MOND forgets its own disk.
        if (!Checked("MondCheckBox"))
            mondDisk_.reset();

        if (outcome.recomputes > 0) {
            recomputed_ = true;
            cleared_ = false;
            recomputedWith_ = separator_;
        }
        cleared_ = cleared_ || outcome.clears;
        const int wipes = form_->Curves().wipes() - wipesBefore;
        const int expected = outcome.recomputes + (outcome.clears ? 1 : 0);
        if (wipes != expected)
            outcome.problems << QString("the plot was wiped %1 times, expected %2").arg(wipes).arg(expected);
        return outcome.problems << CheckWindow();
    }

    QString Recent() const
    {
        QStringList lines;
        for (const QString& line : recent_)
            lines << "  " + line;
        return lines.join('\n');
    }

private:
    template <typename T = QWidget>
    T* Control(const QString& name) const
    {
        return FindControl<T>(*form_, name);
    }
    QScrollBar* Slider(int k) const { return Control<QScrollBar>(QString("ScrollBar%1").arg(k)); }
    QAbstractButton* Choice(const QString& name) const { return Control<QAbstractButton>(name); }
    bool Checked(const char* name) const { return Control<QAbstractButton>(name)->isChecked(); }

    // Where a user clicks a control: a push button or slider in its middle, a radio button or
    // check box on its indicator.
    static QPoint HitPoint(const QWidget* widget)
    {
        if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget))
            return {ButtonIndicatorX, widget->height() / 2};
        return widget->rect().center();
    }

    // Shown and not covered by an information screen.
    bool Reachable(const QWidget* widget) const
    {
        if (!widget->isVisible())
            return false;
        const QWidget* hit = form_->childAt(widget->mapTo(form_.get(), HitPoint(widget)));
        return hit && (hit == widget || widget->isAncestorOf(hit));
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    template <typename T>
    const T& PickFrom(const std::vector<T>& items) { return items[Uniform(0, int(items.size()) - 1)]; }

    void Log(const QString& action)
    {
        const QString line = QString("#%1 %2").arg(index_).arg(action);
        if (trace_)
            std::fprintf(stderr, "%s\n", qPrintable(line));
        recent_.push_back(line);
        if (recent_.size() > RecentActions)
            recent_.pop_front();
    }

    const GalaxyProfile* CheckedGalaxy() const
    {
        const GalaxyProfile* checked = nullptr;
        for (const GalaxyProfile& galaxy : Galaxies()) {
            if (Control<QRadioButton>(GalaxyButtonName(galaxy))->isChecked()) {
                if (checked)
                    return nullptr;
                checked = &galaxy;
            }
        }
        return checked;
    }

    SliderPositions Positions() const
    {
        return {Slider(1)->value(), Slider(2)->value(), Slider(3)->value(), Slider(4)->value()};
    }

    // Sliders that a preset moves; each runs its change action.
    int Moves(const SliderPositions& preset) const
    {
        const SliderPositions now = Positions();
        return (now.p1 != preset.p1) + (now.p2 != preset.p2) + (now.p3 != preset.p3) +
               (now.p4 != preset.p4);
    }

    void ExpectPositions(const SliderPositions& preset, const QString& action, QStringList& problems) const
    {
        const SliderPositions now = Positions();
        if (!(now == preset))
            problems << QString("after %1 the sliders stand at %2 %3 %4 %5, expected %6 %7 %8 %9")
                            .arg(action)
                            .arg(now.p1).arg(now.p2).arg(now.p3).arg(now.p4)
                            .arg(preset.p1).arg(preset.p2).arg(preset.p3).arg(preset.p4);
    }

    void ExpectFocus(const QString& name, const QString& action, QStringList& problems) const
    {
        const QWidget* focus = QApplication::focusWidget();
        if (focus != Control(name))
            problems << QString("after %1 the focus is on %2, expected %3")
                            .arg(action, focus ? focus->objectName() : "nothing", name);
    }

    Outcome RandomAction()
    {
        std::discrete_distribution<int> acts(ActWeights.begin(), ActWeights.end());
        for (;;) {
            const Act act = static_cast<Act>(acts(random_));
            if (act == Act::Locale)
                return SwitchLocale();
            if (act == Act::Button) {
                std::vector<ButtonWeight> reachable;
                for (const ButtonWeight& button : Buttons) {
                    if (Reachable(Control(button.name)))
                        reachable.push_back(button);
                }
                if (reachable.empty())
                    continue;
                std::vector<double> weights;
                for (const ButtonWeight& button : reachable)
                    weights.push_back(button.weight);
                std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
                return ClickButton(reachable[pick(random_)].name);
            }
            if (act == Act::Choose) {
                std::vector<QString> reachable;
                for (const QString& name : Choices) {
                    if (Reachable(Choice(name)))
                        reachable.push_back(name);
                }
                if (reachable.empty())
                    continue;
                return ClickChoice(PickFrom(reachable));
            }
            std::vector<int> sliders;
            for (int k = 1; k <= 4; ++k) {
                if (Reachable(Slider(k)))
                    sliders.push_back(k);
            }
            if (sliders.empty())
                continue;
            return MoveSlider(PickFrom(sliders), act);
        }
    }

    // Half of the targets lie at the ends of the range or next to a zero of the parameter.
    int SliderTarget(int k)
    {
        const SliderRange& range = SliderRanges[k - 1];
        if (Uniform(0, 1) == 0)
            return Uniform(range.minimum, range.maximum);
        std::vector<int> edges{range.minimum, range.minimum + 1, range.maximum - 1, range.maximum};
        if (const std::optional<int> zero = ZeroPositions[k - 1]) {
            for (int position : {*zero - 1, *zero, *zero + 1})
                edges.push_back(std::clamp(position, range.minimum, range.maximum));
        }
        return PickFrom(edges);
    }

    // Every position change the slider reports must recompute once, and nothing else may.
    Outcome MoveSlider(int k, Act act)
    {
        QScrollBar* bar = Slider(k);
        QSignalSpy changes(bar, &QScrollBar::valueChanged);
        const int before = bar->value();
        const QString name = bar->objectName();
        Outcome outcome;
        switch (act) {
        case Act::Jump: {
            // As a quick drag reports it: the held thumb passes a few positions and rests.
            const int target = SliderTarget(k);
            const int passes = Uniform(0, 3);
            Log(QString("%1 jumps %2 -> %3 over %4 positions").arg(name).arg(before).arg(target).arg(passes));
            bar->setSliderDown(true);
            for (int pass = 0; pass < passes; ++pass)
                bar->setSliderPosition(Uniform(bar->minimum(), bar->maximum()));
            bar->setSliderPosition(target);
            bar->setSliderDown(false);
            if (bar->value() != target)
                outcome.problems << QString("%1 stands at %2 after a drag to %3").arg(name).arg(bar->value()).arg(target);
            break;
        }
        case Act::Drag: {
            QPoint at = ThumbRect(bar).center();
            std::vector<int> path(Uniform(1, 4));
            QStringList pathText;
            for (int& x : path) {
                x = Uniform(-DragOvershoot, bar->width() + DragOvershoot);
                pathText << QString::number(x);
            }
            Log(QString("%1 dragged by the thumb at x = %2 from %3 over x = %4")
                    .arg(name).arg(at.x()).arg(before).arg(pathText.join(' ')));
            QTest::mousePress(bar, Qt::LeftButton, {}, at);
            for (int x : path) {
                at.setX(x);
                QTest::mouseMove(bar, at);
            }
            QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
            break;
        }
        case Act::MouseStep: {
            // Beside the thumb: the arrows or the groove.
            const QRect thumb = ThumbRect(bar);
            int x = 0;
            do
                x = Uniform(0, bar->width() - 1);
            while (thumb.left() <= x && x <= thumb.right());
            Log(QString("%1 clicked at x = %2 from %3").arg(name).arg(x).arg(before));
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
            break;
        }
        case Act::Trigger: {
            struct Step {
                QAbstractSlider::SliderAction action;
                const char* name;
            };
            static const std::vector<Step> steps{
                {QAbstractSlider::SliderSingleStepAdd, "arrow step up"},
                {QAbstractSlider::SliderSingleStepSub, "arrow step down"},
                {QAbstractSlider::SliderPageStepAdd, "page step up"},
                {QAbstractSlider::SliderPageStepSub, "page step down"},
                {QAbstractSlider::SliderToMinimum, "to minimum"},
                {QAbstractSlider::SliderToMaximum, "to maximum"},
            };
            const Step& step = PickFrom(steps);
            const int page = SliderRanges[k - 1].pageStep;
            int expected = before;
            switch (step.action) {
            case QAbstractSlider::SliderSingleStepAdd: expected = before + 1; break;
            case QAbstractSlider::SliderSingleStepSub: expected = before - 1; break;
            case QAbstractSlider::SliderPageStepAdd: expected = before + page; break;
            case QAbstractSlider::SliderPageStepSub: expected = before - page; break;
            case QAbstractSlider::SliderToMinimum: expected = bar->minimum(); break;
            default: expected = bar->maximum(); break;
            }
            expected = std::clamp(expected, SliderRanges[k - 1].minimum, SliderRanges[k - 1].maximum);
            Log(QString("%1 %2 from %3").arg(name, step.name).arg(before));
            bar->triggerAction(step.action);
            if (bar->value() != expected)
                outcome.problems << QString("%1 %2 from %3 gave %4, expected %5")
                                        .arg(name, step.name).arg(before).arg(bar->value()).arg(expected);
            break;
        }
        default: {
            static const std::vector<std::pair<Qt::Key, const char*>> keys{
                {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}, {Qt::Key_PageUp, "PageUp"},
                {Qt::Key_PageDown, "PageDown"}, {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"},
            };
            const auto& [key, keyName] = PickFrom(keys);
            Log(QString("%1 key %2 from %3").arg(name, keyName).arg(before));
            QTest::keyClick(bar, key);
            break;
        }
        }
        outcome.recomputes = int(changes.count());
        return outcome;
    }

    Outcome ClickButton(const QString& name)
    {
        Outcome outcome;
        const GalaxyProfile* galaxy = CheckedGalaxy();
        if (!galaxy)
            return {0, false, false, {"not exactly one galaxy is checked"}};
        if (name == "BestFitButton")
            return ClickBestFit(*galaxy);
        if (name == "MondFitButton")
            return ClickMondFit(*galaxy);
        const int number = QStringView(name).mid(6).toInt();
        PresetKind preset = StartPreset;
        QString focus;  // the control that must have the keyboard focus afterwards, if one must
        switch (number) {
        case 1:
            outcome.recomputes = Checked("RadioButton5") + Moves(Preset(*galaxy, preset)) + 1;
            break;
        case 2:
            outcome.closes = true;
            break;
        case 3:
        case 6:
            preset = number == 3 ? HaloProfile::Isothermal : HaloProfile::Nfw;
            outcome.recomputes = 1;
            break;
        case 4:
            outcome.clears = true;
            break;
        case 5:
            overlay_ = "Panel8";
            focus = "Button9";
            break;
        case 7:
            overlay_ = "Panel7";
            focus = "Button8";
            break;
        case 10:
            overlay_ = "Panel9";
            focus = "Button11";
            break;
        case 8:
            outcome.recomputes = 1;
            overlay_.clear();
            focus = "Button1";
            break;
        default:  // the "Zurück" of INFO and Daten
            overlay_.clear();
            break;
        }
        Log(Control<QPushButton>(name)->text().replace('\n', ' ') + " (" + name + ")");
        QAbstractButton* button = Control<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, HitPoint(button));

        if (!focus.isEmpty())
            ExpectFocus(focus, name, outcome.problems);
        if (number == 1 || number == 3 || number == 6) {
            ExpectPositions(Preset(*galaxy, preset), name, outcome.problems);
            const char* haloModel = number == 6 ? "RadioButton5" : "RadioButton4";
            if (!Checked(haloModel))
                outcome.problems << QString("after %1 %2 is not checked").arg(name, haloModel);
        }
        return outcome;
    }

    // Like a fit example: the fitted positions, the halo model kept, one recompute.
    Outcome ClickBestFit(const GalaxyProfile& galaxy)
    {
        Outcome outcome;
        outcome.recomputes = 1;
        const bool isothermal = Checked("RadioButton4");
        std::feclearexcept(FE_ALL_EXCEPT);
        const SliderPositions fitted =
            BestFit(galaxy, isothermal ? HaloProfile::Isothermal : HaloProfile::Nfw).positions;
        if (const int raised = std::fetestexcept(FloatingPointErrors))
            outcome.problems << "the best fit raised floating-point flags: " + FlagNames(raised);
        Log("Beste Anpassung (BestFitButton)");
        QAbstractButton* button = Control<QAbstractButton>("BestFitButton");
        QTest::mouseClick(button, Qt::LeftButton, {}, HitPoint(button));
        ExpectPositions(fitted, "BestFitButton", outcome.problems);
        if (Checked("RadioButton4") != isothermal)
            outcome.problems << "the best fit changed the halo model";
        return outcome;
    }

    // The disk fitted under MOND as MOND's own, every slider and the halo model kept, the MOND
    // curve on; one recompute, none in mass mode, where the button is disabled.
    Outcome ClickMondFit(const GalaxyProfile& galaxy)
    {
        Outcome outcome;
        QAbstractButton* button = Control<QAbstractButton>("MondFitButton");
        const bool enabled = button->isEnabled();
        const bool isothermal = Checked("RadioButton4");
        std::feclearexcept(FE_ALL_EXCEPT);
        const SliderPositions expected = Positions();
        if (enabled)
            mondDisk_ = {&galaxy, MondBestFit(galaxy, Positions()).positions};
        if (const int raised = std::fetestexcept(FloatingPointErrors))
            outcome.problems << "the MOND fit raised floating-point flags: " + FlagNames(raised);
        outcome.recomputes = enabled ? 1 : 0;
        Log(QString("MOND anpassen (MondFitButton)%1").arg(enabled ? "" : ", disabled"));
        QTest::mouseClick(button, Qt::LeftButton, {}, HitPoint(button));
        ExpectPositions(expected, "MondFitButton", outcome.problems);
        if (Checked("RadioButton4") != isothermal)
            outcome.problems << "the MOND fit changed the halo model";
        if (enabled && !Checked("MondCheckBox"))
            outcome.problems << "after the MOND fit MondCheckBox is not checked";
        return outcome;
    }

    Outcome ClickChoice(const QString& name)
    {
        Outcome outcome;
        QAbstractButton* choice = Choice(name);
        const GalaxyProfile* galaxy = nullptr;
        for (const GalaxyProfile& candidate : Galaxies()) {
            if (GalaxyButtonName(candidate) == name)
                galaxy = &candidate;
        }
        const bool acts = choice->isEnabled() && (!choice->isChecked() || !choice->autoExclusive());
        if (acts && galaxy) {
            // Velocity curves and isothermal halo, each with its own recompute if it was not
            // on, then Start with its moving sliders.
            outcome.recomputes = Checked("RadioButton3") + Checked("RadioButton5") +
                                 Moves(Preset(*galaxy, StartPreset)) + 1;
        } else if (acts) {
            outcome.recomputes = 1;
        }
        Log(QString("%1 %2 (%3)%4")
                .arg(choice->isChecked() ? "re-check" : "check", choice->text().trimmed(), name,
                     choice->isEnabled() ? "" : ", disabled"));
        QTest::mouseClick(choice, Qt::LeftButton, {}, HitPoint(choice));

        if (acts && galaxy) {
            ExpectPositions(Preset(*galaxy, StartPreset), name, outcome.problems);
            if (!Checked("RadioButton1") || !Checked("RadioButton4"))
                outcome.problems << "after a galaxy choice velocity curves and the isothermal halo are not both checked";
        }
        return outcome;
    }

    // Texts keep their separator until the next recompute.
    Outcome SwitchLocale()
    {
        const QLocale& next = QLocale().decimalPoint() == German.decimalPoint() ? English : German;
        Log("regional settings: " + next.name());
        QLocale::setDefault(next);
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        separator_ = next.decimalPoint().toStdString();
        return {};
    }

    QStringList CheckWindow() const
    {
        QStringList problems;
        const GalaxyProfile* galaxy = CheckedGalaxy();
        if (!galaxy)
            return {"not exactly one galaxy is checked"};
        if (Checked("RadioButton1") == Checked("RadioButton3"))
            problems << "not exactly one curve kind is checked";
        if (Checked("RadioButton4") == Checked("RadioButton5"))
            problems << "not exactly one halo model is checked";
        if (Control("CheckBox1")->isEnabled() != Checked("RadioButton1"))
            problems << QString("CheckBox1 is %1 with %2 curves")
                            .arg(Control("CheckBox1")->isEnabled() ? "enabled" : "disabled",
                                 Checked("RadioButton1") ? "velocity" : "mass");
        if (Control("MondCheckBox")->isEnabled() != Checked("RadioButton1"))
            problems << "MondCheckBox is not enabled exactly with velocity curves";
        if (Control<QLabel>("Label9")->text() != Q(DarkMatterLabel(*galaxy)))
            problems << "Label9 shows " + Control<QLabel>("Label9")->text();
        for (const QString& panel : Overlays) {
            if (Control(panel)->isVisible() != (panel == overlay_))
                problems << QString("%1 is %2").arg(panel, overlay_ == panel ? "hidden" : "shown");
        }

        const CurveMode mode = Checked("RadioButton3") ? CurveMode::Mass : CurveMode::Velocity;
        // Image2 .. Image5 for the galaxies, Image6 for masses.
        const int chart = mode == CurveMode::Mass ? 6 : 2 + static_cast<int>(GalaxyIndex(*galaxy));
        QImage shown = Control<QLabel>("Image1")->pixmap().toImage();
        const QImage& expectedChart =
            mode == CurveMode::Mass ? massChart_ : velocityCharts_[GalaxyIndex(*galaxy)];
        if (shown.convertToFormat(expectedChart.format()) != expectedChart)
            problems << QString("Image1 does not show chart %1").arg(chart);
        if (form_->VelocityScale() != static_cast<double>(galaxy->velocityChart.plotScale))
            problems << QString("the velocity scale is %1").arg(form_->VelocityScale(), 0, 'g', 17);
        if (form_->PresetActive())
            problems << "PresetActive is still raised";

        const bool mond = mode == CurveMode::Velocity && Checked("MondCheckBox");
        std::optional<SliderPositions> mondDisk;
        if (mondDisk_ && mondDisk_->first == galaxy)
            mondDisk = mondDisk_->second;
        const Fresh fresh = Compute(Positions(), Checked("RadioButton4") ? HaloProfile::Isothermal : HaloProfile::Nfw, *galaxy, mode,
                                    Control<QCheckBox>("CheckBox1")->isChecked(), mond,
                                    recomputedWith_, mondDisk);
        if (fresh.raised)
            problems << "the model code raised floating-point flags: " + FlagNames(fresh.raised);

        std::array<std::string, 8> texts;
        BarWidthPair bars{ClearedBarWidth, ClearedBarWidth};
        ModelState state;
        std::vector<std::string> notices;
        if (recomputed_) {
            const DisplayTexts& t = fresh.texts;
            texts = {t.parameters[0], t.parameters[1], t.parameters[2], t.parameters[3],
                     t.masses.disk, t.shares.halo, t.shares.disk, t.masses.halo};
            if (!cleared_)
                bars = fresh.bars;
            state = fresh.state;
            notices = fresh.notices;
        }
        for (int k = 0; k < 8; ++k) {
            const QString edit = QString("Edit%1").arg(k + 1);
            const QString text = Control<QLineEdit>(edit)->text();
            if (text != Q(texts[k]))
                problems << QString("%1 shows \"%2\", fresh \"%3\"").arg(edit, text, Q(texts[k]));
        }
        const BarWidthPair shownBars{Control("Shape1")->width(), Control("Shape2")->width()};
        if (!(shownBars == bars))
            problems << QString("bars are %1 and %2 px, fresh %3 and %4")
                            .arg(shownBars.halo).arg(shownBars.disk).arg(bars.halo).arg(bars.disk);
        const std::vector<PlotOp> noCurves;
        const std::vector<PlotOp>& curves = recomputed_ && !cleared_ ? fresh.curves.ops() : noCurves;
        const std::vector<PlotOp>& retained = form_->Curves().ops();
        if (retained != curves) {
            const auto first = std::mismatch(retained.begin(), retained.end(), curves.begin(), curves.end());
            problems << QString("the retained curves (%1 primitives) differ from a fresh DrawCurves (%2) "
                                "from primitive %3 on")
                            .arg(retained.size()).arg(curves.size()).arg(first.first - retained.begin());
        }
        QStringList noticeLines;
        for (const std::string& notice : notices)
            noticeLines << Q(notice);
        const auto* noticeLabel = Control<QLabel>("NoticeLabel");
        if (noticeLabel->isHidden() != noticeLines.isEmpty() ||
            (!noticeLines.isEmpty() && noticeLabel->text() != noticeLines.join('\n')))
            problems << QString("the notice shows \"%1\", expected \"%2\"")
                            .arg(noticeLabel->isHidden() ? QString() : noticeLabel->text(), noticeLines.join('\n'));
        CompareState(form_->State(), state, problems);
        return problems;
    }

    std::mt19937_64 random_;
    bool trace_;
    int index_ = 0;
    std::unique_ptr<TForm1> form_;
    std::array<QImage, GalaxyCount> velocityCharts_;
    QImage massChart_;
    std::string separator_;       // the window's decimal separator now
    std::string recomputedWith_;  // the one its texts were made with
    // The galaxy and positions of the last MOND fit, whose disk MOND keeps.
    std::optional<std::pair<const GalaxyProfile*, SliderPositions>> mondDisk_;
    bool recomputed_ = false;     // since the window opened
    bool cleared_ = false;        // "Löschen" since the last recompute
    QString overlay_;             // the information screen shown, or empty
    std::deque<QString> recent_;
};

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

public:
    // Before QtTest starts its watchdog, which reads the limit once.
    static void initMain()
    {
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(RequiredTimeout()));
    }

    static unsigned long long RequiredTimeout()
    {
        const unsigned long long count = EnvNumber("MONKEY_ACTIONS", DefaultActions);
        return std::max(LeastTimeoutMilliseconds, count * MillisecondsPerAction);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(German);
        ApplyLook(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    void randomActions()
    {
        const unsigned long long seed = EnvNumber("MONKEY_SEED", DefaultSeed);
        const unsigned long long count = EnvNumber("MONKEY_ACTIONS", DefaultActions);
        // Printed before the run, so that a crash can be repeated too.
        qInfo("seed %llu, %llu actions (MONKEY_SEED, MONKEY_ACTIONS)", seed, count);
        Monkey monkey(seed, qEnvironmentVariableIsSet("MONKEY_TRACE"));
        QStringList problems = monkey.Open();
        unsigned long long action = 0;
        QElapsedTimer sinceProgress;
        sinceProgress.start();
        while (problems.isEmpty() && action < count) {
            problems = monkey.Step(int(++action));
            if (sinceProgress.hasExpired(ProgressMilliseconds)) {
                qInfo("%llu of %llu actions", action, count);
                sinceProgress.restart();
            }
        }
        if (!problems.isEmpty())
            QFAIL(qPrintable(QString("seed %1, action %2 of %3:\n  %4\nlast actions:\n%5\n"
                                     "repeat with MONKEY_SEED=%1 MONKEY_ACTIONS=%2 (MONKEY_TRACE=1 lists every action)")
                                 .arg(seed).arg(action).arg(count)
                                 .arg(problems.join("\n  "), monkey.Recent())));
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
