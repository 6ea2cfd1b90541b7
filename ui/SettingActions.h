// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingFile.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;

// Saving the lesson's setting to a file and opening one (Ctrl+S, Ctrl+O, and entries of the
// window's context menu), through dialogs that leave the window running. A file that cannot
// be read or is refused is named with its fault in a message, and the window stays as it was.
class SettingActions : public QObject {
    Q_OBJECT

public:
    using Take = std::function<LessonSetting()>;
    using Apply = std::function<void(const LessonSetting&)>;

    SettingActions(QWidget& window, Take take, Apply apply);

    // Opens the file, or says why not.
    void Open(const QString& path);

private:
    void AskToSave();
    void AskToOpen();
    void Save(const QString& path);
    void ShowProblem(const QString& text);

    QWidget& window_;
    Take take_;
    Apply apply_;
    QAction* save_;
    QAction* open_;
};
