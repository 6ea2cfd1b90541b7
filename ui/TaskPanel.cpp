// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskPanel.h"

#include "Language.h"
#include "LessonQuantities.h"
#include "NumberFormat.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Set as a pixel size on the panel's font in the constructor, and from there copied into the
// heading and task title fonts, so one value scales the whole panel.
constexpr int TextPixels = 13;  // as the fit panel's texts
constexpr int Spacing = 6;      // px between the panel's rows
// Used both in front of a list entry and in the result line, so the two places show the same sign.
const QString DoneMark = QStringLiteral("✓");
// Dark enough on silver to read from the back of a room: 7.3 : 1.
const QString DoneColour = QStringLiteral("#005a00");
// Colours the one label that reports a refused task file.
const QString FaultColour = QStringLiteral("#a00000");

// The codes of the languages a task file may use, German, the texts' own, first.
const std::vector<std::string_view>& LanguageCodes()
{
    // Built on the first call and kept for the rest of the run. The views borrow the characters of
    // the entries' codes, so the table behind Languages() has to stay alive as long as this list.
    // The list must not be empty either: Text() and Update() take its front() as the fallback
    // language.
    static const std::vector<std::string_view> codes = [] {
        std::vector<std::string_view> all;
        for (const LanguageEntry& entry : Languages())
            all.emplace_back(entry.code);
        return all;
    }();
    return codes;
}

// Returns a view into the language entry, not a copy; ShowTask() turns it into a std::string where
// it needs a map key.
std::string_view CurrentCode()
{
    return Entry(CurrentLanguage()).code;
}

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

// A quantity's value as the windows show numbers; "–" where it has none.
QString ValueText(const QuantityInfo& info, const QuantityValue& value, const std::string& separator)
{
    // A value holds one of several types. They are tried in turn, and whatever matches none of
    // them ends at the dash in the last line. A false flag shows the same dash.
    if (const auto* number = std::get_if<double>(&value)) {
        // The halo's density in kg/m³ is a small number; it is shown as the window shows it.
        if (*number != 0 && std::abs(*number) < 0.01)
            return ToQString(FormatExponent(*number, 3, 2, separator));
        // Zero comes here as well, since the test above leaves it out: 0 is shown with the
        // quantity's usual decimals, while 0.004 or -0.004 takes the exponent form.
        return ToQString(FormatFixed(*number, 12, info.decimals, separator));
    }
    if (const auto* text = std::get_if<std::string>(&value))
        return ToQString(*text);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? QStringLiteral("✓") : QStringLiteral("–");
    return QStringLiteral("–");
}

// The sentence with each {name} replaced by that quantity's value.
QString WithValues(const std::string& sentence, const QuantityValues& values, const std::string& separator)
{
    // A name in braces that is not in the table stays in the sentence as written, because the loop
    // looks for known names instead of parsing the braces.
    QString text = ToQString(sentence);
    // table and values are parallel: entry k of one describes entry k of the other, so they must
    // have the same length and order.
    for (std::size_t k = 0; k < values.table.size(); ++k) {
        const QString placeholder = QLatin1Char('{') + QLatin1String(values.table[k].name) + QLatin1Char('}');
        // Testing first means that a number is formatted only if the sentence mentions it. The
        // replacement then covers all places where the name occurs.
        if (text.contains(placeholder))
            text.replace(placeholder, ValueText(values.table[k], values.values[k], separator));
    }
    return text;
}

QLabel* WrappingLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    // The texts come from task files, so a tag or an ampersand in them is shown as typed instead
    // of being rendered as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

TaskPanel::TaskPanel(QWidget* parent) : QFrame(parent)
{
    // The style sheet below selects the panel by this name, so the two must stay the same. The
    // selector also keeps the inset border off the child widgets.
    setObjectName(QStringLiteral("TaskPanel"));
    setStyleSheet(QStringLiteral("#TaskPanel { background-color: rgb(192, 192, 192); border: 2px inset rgb(192, 192, 192); }"));
    // The window's type, which its style sheet keeps from passing on to a panel made later.
    QFont font = parent ? parent->font() : this->font();
    font.setPixelSize(TextPixels);
    setFont(font);

    heading_ = new QLabel(this);
    QFont headingFont = font;
    headingFont.setBold(true);
    headingFont.setUnderline(true);
    // A widget's font is set from a copy of the panel's font, so bold and underline stay with the
    // heading.
    heading_->setFont(headingFont);
    close_ = new QPushButton(QStringLiteral("×"), this);
    close_->setObjectName(QStringLiteral("TaskCloseButton"));
    close_->setFixedWidth(28);
    auto* top = new QHBoxLayout;
    top->addWidget(heading_, 1);
    top->addWidget(close_);

    lessonTitle_ = WrappingLabel(this);
    progress_ = new QLabel(this);
    progress_->setObjectName(QStringLiteral("TaskProgressLabel"));
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("TaskProgressBar"));
    // The count already stands in words in the label above, so the bar is drawn without its own
    // percentage.
    progressBar_->setTextVisible(false);
    progressBar_->setFixedHeight(10);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("TaskList"));

    title_ = WrappingLabel(this);
    title_->setObjectName(QStringLiteral("TaskTitleLabel"));
    QFont titleFont = font;
    titleFont.setBold(true);
    title_->setFont(titleFont);
    text_ = WrappingLabel(this);
    text_->setObjectName(QStringLiteral("TaskTextLabel"));
    start_ = new QPushButton(this);
    start_->setObjectName(QStringLiteral("TaskStartButton"));
    hintButton_ = new QPushButton(this);
    hintButton_->setObjectName(QStringLiteral("TaskHintButton"));
    // The button's checked state is the one record of whether the hint is open; its toggled signal
    // shows and hides the label. ShowTask() closes the hint by unchecking the button.
    hintButton_->setCheckable(true);
    auto* taskButtons = new QHBoxLayout;
    taskButtons->addWidget(start_);
    taskButtons->addWidget(hintButton_);
    hint_ = WrappingLabel(this);
    hint_->setObjectName(QStringLiteral("TaskHintLabel"));
    // Matches the button's unchecked start. toggled fires only on a change, so nothing else would
    // hide the label at first.
    hint_->hide();
    result_ = WrappingLabel(this);
    result_->setObjectName(QStringLiteral("TaskResultLabel"));
    result_->setStyleSheet(QStringLiteral("color: %1;").arg(DoneColour));
    next_ = new QPushButton(this);
    next_->setObjectName(QStringLiteral("TaskNextButton"));

    open_ = new QPushButton(this);
    open_->setObjectName(QStringLiteral("TaskOpenButton"));
    reset_ = new QPushButton(this);
    reset_->setObjectName(QStringLiteral("TaskResetButton"));
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(open_);
    fileButtons->addWidget(reset_);
    fault_ = WrappingLabel(this);
    fault_->setObjectName(QStringLiteral("TaskFaultLabel"));
    fault_->setStyleSheet(QStringLiteral("color: %1;").arg(FaultColour));
    fault_->hide();

    // The layout is installed on the panel, which then owns the nested layouts added below. The
    // widgets already have the panel as parent.
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(Spacing);
    layout->addLayout(top);
    layout->addWidget(lessonTitle_);
    layout->addWidget(progress_);
    layout->addWidget(progressBar_);
    layout->addWidget(list_);
    layout->addSpacing(Spacing);
    layout->addWidget(title_);
    layout->addWidget(text_);
    layout->addLayout(taskButtons);
    layout->addWidget(hint_);
    layout->addWidget(result_);
    layout->addWidget(next_, 0, Qt::AlignRight);
    // Takes up the spare height, which keeps the fault and the file buttons at the bottom however
    // long the task's text is.
    layout->addStretch(1);
    layout->addWidget(fault_);
    layout->addLayout(fileButtons);

    // ShowTask() takes no row; it asks the list for the current one. These connections must be in
    // place before SetLesson() at the end, whose choice of a row reaches ShowTask() through this
    // signal.
    connect(list_, &QListWidget::currentRowChanged, this, &TaskPanel::ShowTask);
    // The signal carries a reference into lesson_, which holds until the lesson is replaced. A
    // receiver that needs the task for longer has to copy it.
    connect(start_, &QPushButton::clicked, this, [this] {
        if (const Task* task = Chosen())
            emit StartRequested(*task);
    });
    connect(hintButton_, &QPushButton::toggled, hint_, &QWidget::setVisible);
    connect(next_, &QPushButton::clicked, this, &TaskPanel::ChooseNext);
    connect(open_, &QPushButton::clicked, this, &TaskPanel::OpenFileDialog);
    connect(reset_, &QPushButton::clicked, this, &TaskPanel::Reset);
    connect(close_, &QPushButton::clicked, this, &TaskPanel::Closed);

    SetTexts();
    // std::get throws if the built-in file does not parse, so a faulty built-in lesson stops the
    // panel from being constructed at all.
    SetLesson(std::get<Lesson>(ParseLesson(BuiltInLessonFile(), LanguageCodes())));
}

// Picks the current language's version of a lesson text, with the first language code as the
// fallback. It is looked up anew at each call, so refilling the panel is enough to follow a change
// of language.
QString TaskPanel::Text(const LessonText& text) const
{
    return ToQString(text.In(CurrentCode(), LanguageCodes().front()));
}

// Maps the list's row to the task at the same index, which works because FillList() adds the
// entries in lesson order. Without a selection the row is -1 and the result is nullptr. The
// pointer goes stale when lesson_ is replaced.
const Task* TaskPanel::Chosen() const
{
    const int row = list_->currentRow();
    return row >= 0 && row < static_cast<int>(lesson_.tasks.size()) ? &lesson_.tasks[static_cast<std::size_t>(row)]
                                                                      : nullptr;
}

// Sets the fixed texts; those that come from the lesson are set by FillList() and ShowTask(). Runs
// once in the constructor and again at a change of language.
void TaskPanel::SetTexts()
{
    heading_->setText(tr("Aufgaben"));
    close_->setToolTip(tr("Aufgaben schließen"));
    start_->setText(tr("Beginnen"));
    start_->setToolTip(tr("Zeigt das Fenster und die Galaxie, mit denen die Aufgabe beginnt; die Regler bleiben, "
                          "wo sie sind, solange die Galaxie dieselbe ist."));
    hintButton_->setText(tr("Tipp"));
    next_->setText(tr("Nächste Aufgabe →"));
    open_->setText(tr("Aufgaben öffnen …"));
    open_->setToolTip(tr("Liest eine Aufgabendatei, etwa eine der Lehrkraft."));
    reset_->setText(tr("Zurücksetzen"));
    reset_->setToolTip(tr("Vergisst, welche Aufgaben erledigt sind."));
    // The fault is kept as data, not as a sentence, so that it can be worded again in the new
    // language.
    if (shownFault_)
        fault_->setText(tr("%1 wurde nicht geöffnet: %2").arg(faultFile_, FaultText(*shownFault_)));
}

// Replaces the lesson but leaves done_ alone: a task whose id was ticked off earlier shows as done
// at once. The list has to be filled before ChooseNext() selects a row in it.
void TaskPanel::SetLesson(Lesson lesson)
{
    lesson_ = std::move(lesson);
    FillList();
    ChooseNext();
}

// Counts over the lesson's tasks and not over done_, which may hold ids of other lessons. With a,
// b and x done and a lesson of a, b and c, the result is 2.
int TaskPanel::DoneCount() const
{
    return static_cast<int>(std::count_if(lesson_.tasks.begin(), lesson_.tasks.end(),
                                          [this](const Task& task) { return done_.contains(task.id); }));
}

// Gives out all of done_, in the order of the ids, including tasks that are not in the lesson
// shown. SetProgress() takes the same list back.
std::vector<TaskDone> TaskPanel::Progress() const
{
    std::vector<TaskDone> done;
    for (const auto& [id, showed] : done_)
        done.push_back({id, showed});
    return done;
}

void TaskPanel::SetProgress(const std::vector<TaskDone>& done)
{
    // The given list replaces the progress instead of adding to it. If an id occurs twice, the
    // later entry wins.
    done_.clear();
    for (const TaskDone& task : done)
        done_[task.id] = task.showed;
    FillList();
}

// Returns an empty string on success and the fault's sentence otherwise. lesson_ is touched only
// after the whole file has parsed, so a refused file changes nothing but the fault line.
QString TaskPanel::OpenFile(const QString& path)
{
    QFile file(path);
    QString fault;
    // Stays empty if the file cannot be read at all, since there is then no fault of its content
    // to keep.
    std::optional<LessonFault> lessonFault;
    if (!file.open(QIODevice::ReadOnly)) {
        fault = tr("Die Datei kann nicht gelesen werden (%1).").arg(file.errorString());
    } else {
        // One byte more than the limit is asked for: a file that is too large still arrives longer
        // than allowed and can be recognised, without being read in full.
        const QByteArray bytes = file.read(static_cast<qint64>(LargestLessonFile) + 1);
        auto parsed = ParseLesson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                  LanguageCodes());
        if (auto* lesson = std::get_if<Lesson>(&parsed)) {
            // Drops the earlier fault, or the next change of language would write its text again.
            shownFault_.reset();
            fault_->hide();
            SetLesson(std::move(*lesson));
            return {};
        }
        lessonFault = std::get<LessonFault>(parsed);
        fault = FaultText(*lessonFault);
    }
    shownFault_ = lessonFault;
    // Just the name without its folders, kept because SetTexts() builds the sentence again from
    // it.
    faultFile_ = QFileInfo(path).fileName();
    // Both values go in with one call of arg(), which fills the places in a single pass. A file
    // name that contains "%2" therefore stays as it is.
    fault_->setText(tr("%1 wurde nicht geöffnet: %2").arg(faultFile_, fault));
    fault_->show();
    return fault;
}

void TaskPanel::OpenFileDialog()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Aufgaben öffnen"), QString(),
                                                      tr("Aufgabendateien (*.tasks *.txt);;Alle Dateien (*)"));
    // A cancelled dialog gives an empty path, which leaves the lesson and any fault on show as
    // they are.
    if (!path.isEmpty())
        OpenFile(path);
}

QString TaskPanel::FaultText(const LessonFault& fault)
{
    using Kind = LessonFault::Kind;
    const QString detail = ToQString(fault.detail);
    QString text;
    switch (fault.kind) {
    case Kind::TooLarge: text = tr("Die Datei ist größer als %1 Bytes.").arg(detail); break;
    case Kind::NotUtf8: text = tr("Der Text ist nicht in UTF-8 geschrieben."); break;
    case Kind::NoFormat: text = tr("Die erste Angabe muss „format = rotationskurven-tasks 1“ sein."); break;
    case Kind::NewerFormat:
        text = tr("Die Datei ist für Version %1 der Aufgabendateien geschrieben; dieses Programm liest Version %2.")
                   .arg(detail)
                   .arg(LessonFormatVersion);
        break;
    case Kind::BadLine: text = tr("Erwartet wird „[task name]“, „schlüssel = wert“ oder eine eingerückte Fortsetzung."); break;
    case Kind::UnknownKey: text = tr("Unbekannte Angabe „%1“.").arg(detail); break;
    case Kind::UnknownLanguage: text = tr("Unbekannte Sprache „%1“.").arg(detail); break;
    case Kind::DuplicateKey: text = tr("„%1“ steht zweimal in derselben Aufgabe.").arg(detail); break;
    case Kind::BadId:
        text = tr("Der Name „%1“ darf nur Kleinbuchstaben, Ziffern, „-“ und „_“ enthalten.").arg(detail);
        break;
    case Kind::DuplicateId: text = tr("Die Aufgabe „%1“ gibt es schon.").arg(detail); break;
    case Kind::UnknownWindow: text = tr("Unbekanntes Fenster „%1“ (classroom oder sparc).").arg(detail); break;
    case Kind::UnknownGalaxy: text = tr("Die Galaxie „%1“ gibt es in diesem Fenster nicht.").arg(detail); break;
    case Kind::MissingKey: text = tr("Der Aufgabe fehlt „%1“.").arg(detail); break;
    case Kind::UnknownPlaceholder: text = tr("{%1} nennt keine Größe.").arg(detail); break;
    case Kind::NoTasks: text = tr("Die Datei enthält keine Aufgabe."); break;
    // A faulty check carries a second fault inside the first, with its own kind, detail and
    // column, so its sentence is built separately and then put into the outer one.
    case Kind::BadCheck: {
        using CheckKind = CheckFault::Kind;
        const QString what = ToQString(fault.check.detail);
        QString check;
        switch (fault.check.kind) {
        case CheckKind::Syntax:
            // With a detail the parser names what it expected at this place; without one only the
            // general sentence is left.
            check = what.isEmpty() ? tr("Die Prüfung ist hier unvollständig oder falsch geschrieben.")
                                   : tr("Hier fehlt „%1“.").arg(what);
            break;
        case CheckKind::UnknownQuantity: check = tr("„%1“ ist keine Größe, die das Programm kennt.").arg(what); break;
        case CheckKind::UnknownFunction: check = tr("Die Funktion „%1“ gibt es nicht; bekannt ist abs.").arg(what); break;
        case CheckKind::TypeMismatch: check = tr("„%1“ passt nicht zu den Arten der Werte daneben.").arg(what); break;
        case CheckKind::NotAFlag: check = tr("Die Prüfung ergibt keine Aussage (wahr oder falsch)."); break;
        }
        text = tr("Spalte %1 der Prüfung: %2").arg(fault.check.column).arg(check);
        break;
    }
    }
    // A line of 0 stands for a fault without a place in the file and gets no prefix. The number is
    // filled in before the text, so a percent sign in the text is not taken for a place to fill.
    return fault.line > 0 ? tr("Zeile %1: %2").arg(fault.line).arg(text) : text;
}

// Rebuilds everything that depends on the lesson, the progress or the language, and keeps the
// selected row where it can.
void TaskPanel::FillList()
{
    // Read before clear(), which drops the selection.
    const int row = list_->currentRow();
    // Clearing and selecting would otherwise each call ShowTask() through currentRowChanged,
    // partly with a half-filled list. It is called once at the end instead.
    list_->blockSignals(true);
    list_->clear();
    int number = 0;
    for (const Task& task : lesson_.tasks) {
        const QString mark = done_.contains(task.id) ? DoneMark : QStringLiteral("   ");
        // The title is filled in last, so a "%1" inside it is not replaced by a later arg().
        list_->addItem(QStringLiteral("%1  %2. %3").arg(mark).arg(++number).arg(Text(task.title)));
    }
    // Row 4 of an old list becomes row 2 in a new one of three tasks. An empty list gives -1, no
    // selection.
    list_->setCurrentRow(std::min(row, list_->count() - 1));
    list_->blockSignals(false);
    // Every task in sight at once, without a scroll bar.
    list_->setFixedHeight(list_->sizeHintForRow(0) * std::max(list_->count(), 1) + 2 * list_->frameWidth() + 2);
    lessonTitle_->setText(Text(lesson_.title));
    lessonTitle_->setVisible(!lesson_.title.Empty());
    ShowProgress();
    ShowTask();
}

void TaskPanel::ShowProgress()
{
    const int total = static_cast<int>(lesson_.tasks.size());
    progress_->setText(tr("%1 von %2 erledigt").arg(DoneCount()).arg(total));
    progressBar_->setRange(0, total);
    progressBar_->setValue(DoneCount());
}

// Shows the chosen task, or blank texts if there is none. Also called when nothing but the
// progress or language changed, so it sets each part's visibility afresh.
void TaskPanel::ShowTask()
{
    const Task* task = Chosen();
    // Closes the hint, so that the next task does not open with its hint already on view.
    hintButton_->setChecked(false);
    title_->setText(task ? Text(task->title) : QString());
    text_->setText(task ? Text(task->text) : QString());
    hint_->setText(task ? Text(task->hint) : QString());
    hintButton_->setVisible(task && !task->hint.Empty());
    start_->setVisible(task != nullptr);
    // Without a task this is end(), so the tests below treat "no task" and "not done" alike.
    const auto done = task ? done_.find(task->id) : done_.end();
    if (done != done_.end()) {
        // The sentence was stored with its values when the task was ticked off. It is picked by
        // language here, not worked out again from the present values.
        const auto sentence = done->second.find(std::string(CurrentCode()));
        const QString shows = sentence != done->second.end() ? sentence->second : QString();
        result_->setText(shows.isEmpty() ? tr("%1 Erledigt.").arg(DoneMark) : tr("%1 Erledigt: %2").arg(DoneMark, shows));
    }
    result_->setVisible(done != done_.end());
    // Offered once the chosen task is done and another is still open; after the last one there is
    // nowhere to go.
    next_->setVisible(done != done_.end() && DoneCount() < static_cast<int>(lesson_.tasks.size()));
}

// Looks for the first open task from the current row on, wrapping round at the end. With four
// tasks, row 2 selected and tasks 2 and 3 done, it tries 2, 3 and 0 and selects row 0. An open
// current task is kept, since the search begins with it.
void TaskPanel::ChooseNext()
{
    const int count = static_cast<int>(lesson_.tasks.size());
    const int from = std::max(list_->currentRow(), 0);
    for (int step = 0; step < count; ++step) {
        const int row = (from + step) % count;
        if (!done_.contains(lesson_.tasks[static_cast<std::size_t>(row)].id)) {
            list_->setCurrentRow(row);
            return;
        }
    }
    // All tasks are done, so the selection stays. An empty lesson gets no selection.
    list_->setCurrentRow(count > 0 ? from : -1);
}

// Checks the open tasks against the present values and ticks off those that are met. A tick is
// never taken back here, even if the values move away again.
void TaskPanel::Update(const QuantityValues& values, const std::string& separator)
{
    bool ticked = false;
    for (const Task& task : lesson_.tasks) {
        // Skipping done tasks also keeps their stored sentence, which would otherwise be
        // overwritten with newer values.
        if (done_.contains(task.id) || !task.check.MetBy(values))
            continue;
        std::map<std::string, QString> shows;
        // The sentence is made in all languages now, because the values of this moment are gone
        // when the user changes the language later.
        for (const std::string_view code : LanguageCodes()) {
            if (!task.shows.Empty())
                shows[std::string(code)] = WithValues(task.shows.In(code, LanguageCodes().front()), values, separator);
        }
        // Stored even if the map is empty: the id alone marks the task as done, and ShowTask()
        // then says so without a sentence.
        done_[task.id] = std::move(shows);
        ticked = true;
    }
    // Refilling closes an open hint, so it is left out when no task was ticked off.
    if (ticked)
        FillList();
}

// Forgets the ids of other lessons too, not just those in the list, and goes back to the first
// task.
void TaskPanel::Reset()
{
    done_.clear();
    FillList();
    list_->setCurrentRow(lesson_.tasks.empty() ? -1 : 0);
}

// Texts from tr() and texts from the lesson are translated in different ways, so both calls are
// needed. FillList() also renews the progress and the chosen task.
void TaskPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        FillList();
    }
    QFrame::changeEvent(event);
}
