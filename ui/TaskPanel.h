// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Lesson.h"
#include "SettingFile.h"

#include <QFrame>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// "Aufgaben": the tasks of a lesson, each ticked off as soon as what the windows show meets its
// check, with what it shows in one sentence. The panel only reads: it never moves a control by
// itself; "Beginnen" asks the window to show the task's galaxy.
//
//   TaskList            the tasks, a tick before each one done
//   TaskProgressLabel   how many are done, TaskProgressBar likewise
//   TaskTitleLabel, TaskTextLabel    the chosen task and what to do
//   TaskStartButton     "Beginnen": its window and galaxy (StartRequested)
//   TaskHintButton      shows TaskHintLabel
//   TaskResultLabel     what the task showed, once it is done
//   TaskNextButton      on to the next task not yet done
//   TaskOpenButton      reads a teacher's task file; TaskFaultLabel says why one was refused
//   TaskResetButton     forgets which tasks are done
//   TaskCloseButton     asks the window to hide the panel (Closed)
class TaskPanel : public QFrame {
    Q_OBJECT

public:
    explicit TaskPanel(QWidget* parent = nullptr);

    const Lesson& CurrentLesson() const { return lesson_; }
    // Reads a task file in place of the lesson; a faulty one is refused with its line and fault,
    // returned and shown, and the lesson stays.
    QString OpenFile(const QString& path);
    void SetLesson(Lesson lesson);

    // Ticks off every task the values meet; `separator` is the decimal mark of their texts.
    void Update(const QuantityValues& values, const std::string& separator);
    bool Done(const std::string& id) const { return done_.contains(id); }
    // The tasks of the lesson shown that are done.
    int DoneCount() const;
    void Reset();
    // Which tasks are done, for a setting file; those of another lesson opened before are kept.
    std::vector<TaskDone> Progress() const;
    void SetProgress(const std::vector<TaskDone>& done);

    // The fault of a task file as a sentence of the current language.
    static QString FaultText(const LessonFault& fault);

signals:
    void StartRequested(const Task& task);
    void Closed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
    void FillList();
    void ShowTask();
    void ShowProgress();
    void ChooseNext();
    void OpenFileDialog();
    QString Text(const LessonText& text) const;
    const Task* Chosen() const;

    Lesson lesson_;
    // The tasks done, with what each showed: its sentence in every language at that moment.
    std::map<std::string, std::map<std::string, QString>> done_;
    QLabel* heading_;
    QLabel* lessonTitle_;
    QLabel* progress_;
    QProgressBar* progressBar_;
    QListWidget* list_;
    QLabel* title_;
    QLabel* text_;
    QPushButton* start_;
    QPushButton* hintButton_;
    QLabel* hint_;
    QLabel* result_;
    QPushButton* next_;
    QPushButton* open_;
    QPushButton* reset_;
    QPushButton* close_;
    QLabel* fault_;
    std::optional<LessonFault> shownFault_;
    QString faultFile_;
};
