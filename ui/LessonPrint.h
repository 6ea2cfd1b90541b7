// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartLegend.h"
#include "RecordingSurface.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QPainter;
class QPrinter;
class QRectF;
class QWidget;

// What a printed page of the lesson shows: the chart on white with its curves and legend, and
// beside it what the window's boxes say, a heading and its lines of label and value each.
struct PrintedLesson {
    QString title;
    QImage chart;  // the chart picture on white, without curves; its size in points is its
                   // device-independent size
    RecordingSurface curves;  // the classroom's curves over it, plot pixel (0, 0) at (61, 12)
    std::vector<LegendEntry> legend;
    struct Group {
        QString heading;
        std::vector<std::pair<QString, QString>> lines;
    };
    std::vector<Group> groups;
};

// One page: the chart drawn at the printer's scale (its curves as lines, not a magnified
// picture) on the left, the groups on the right.
void PaintLesson(QPainter& painter, const QRectF& page, const PrintedLesson& lesson);

// The printer set for the lesson: A4 landscape.
void SetUpPrinter(QPrinter& printer);

// Ctrl+P and the window's context menu entry "Drucken …": Qt's print dialog, which can also
// write a PDF file, opened without blocking the window.
class PrintAction : public QObject {
    Q_OBJECT

public:
    PrintAction(QWidget& window, std::function<PrintedLesson()> lesson);

private:
    void AskToPrint();

    QWidget& window_;
    std::function<PrintedLesson()> lesson_;
    QAction* action_;
};
