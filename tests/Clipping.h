// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a window's texts fit their boxes: labels, buttons, text browsers and table cells.

#include <QtTest>
#include <QtWidgets>

// Measures the texts of a window's visible children against the space they are drawn in and
// reports those that do not fit. CheckNothingClipped fails the running Qt test with the list from
// ClippedTexts, which puts each widget's Path before what Clipping says of it. Clipping chooses
// its measurement by widget class, and its empty result means that the text fits or that the
// widget is of a kind it does not measure. Sizes are taken from the current geometry, so the
// window must have been laid out before the check.
inline QString Path(const QWidget* widget)
{
    QStringList names;
    for (const QWidget* w = widget; w; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names.join(u'/');
}

// The box a button's text is drawn in, as its style lays it out.
inline QRect ButtonTextBox(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // Radio buttons and check boxes have their own contents element, which leaves out the space of
    // the indicator beside the text.
    const QStyle::SubElement element = qobject_cast<const QRadioButton*>(&button) ? QStyle::SE_RadioButtonContents
                                       : qobject_cast<const QCheckBox*>(&button)  ? QStyle::SE_CheckBoxContents
                                                                                  : QStyle::SE_PushButtonContents;
    return button.style()->subElementRect(element, &option, &button);
}

// What of a widget's text does not fit its box, or nothing when all of it does.
inline QString Clipping(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // A label that is empty or shows a picture has no text to measure.
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        // contentsRect already leaves out the frame, but not the label's own margin, which is
        // taken off on all four sides.
        const QRect box = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(),
                                                                         label->margin(), label->margin()));
        QSize need;
        // A label set to plain text shows its tags literally, so it is measured as plain text even
        // if it looks like markup.
        if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            // A text document has a margin of its own by default, which would make the text seem
            // larger than it is.
            document.setDocumentMargin(0);
            document.setHtml(label->text());
            // With a fixed width the text wraps as in the label, so too little room shows up as
            // excess height; without wrapping it shows up as excess width.
            if (label->wordWrap())
                document.setTextWidth(box.width());
            need = document.size().toSize();
        } else {
            const int flags = label->alignment() | (label->wordWrap() ? Qt::TextWordWrap : 0);
            need = label->fontMetrics().boundingRect(box, flags, label->text()).size();
        }
        if (need.width() > box.width() || need.height() > box.height())
            return QStringLiteral("\"%1\" needs %2×%3 in %4×%5")
                .arg(label->text()).arg(need.width()).arg(need.height()).arg(box.width()).arg(box.height());
        return {};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        const QRect box = ButtonTextBox(*button);
        // A button's text is checked for width only.
        const int need = button->fontMetrics().horizontalAdvance(button->text());
        if (need > box.width())
            return QStringLiteral("\"%1\" needs %2 px in %3").arg(button->text()).arg(need).arg(box.width());
        return {};
    }
    if (const auto* table = qobject_cast<const QTableWidget*>(&widget)) {
        // Every cell whole in the table's view, its text whole in the cell as the style indents it.
        const int indent = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        // visualItemRect uses the viewport's coordinates too, so the containment test below also
        // catches a cell that is partly or wholly scrolled out of view.
        const QRect view = table->viewport()->rect();
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* item = table->item(row, column);
                // A cell that was never given an item has no text to check.
                if (!item)
                    continue;
                const QRect cell = table->visualItemRect(item);
                const QRect box = cell.adjusted(indent, 0, -indent, 0);
                // The text wraps at the box's width while the height is left practically
                // unlimited, so the result is the height it really needs.
                const QSize need = table->fontMetrics()
                                       .boundingRect(QRect(QPoint(), QSize(box.width(), QWIDGETSIZE_MAX)),
                                                     table->wordWrap() ? Qt::TextWordWrap : 0, item->text())
                                       .size();
                // The first cell that does not fit ends the scan, so a table reports one cell at a
                // time.
                if (!view.contains(cell) || need.width() > box.width() || need.height() > box.height())
                    return QStringLiteral("cell \"%1\" needs %2×%3 in %4×%5 at %6,%7 of %8×%9")
                        .arg(item->text()).arg(need.width()).arg(need.height()).arg(box.width()).arg(box.height())
                        .arg(cell.x()).arg(cell.y()).arg(view.width()).arg(view.height());
            }
        }
        return {};
    }
    if (const auto* browser = qobject_cast<const QTextBrowser*>(&widget)) {
        // Text that could be reached only by scrolling counts as not fitting.
        const QSizeF need = browser->document()->size();
        const QSize box = browser->viewport()->size();
        if (need.width() > box.width() || need.height() > box.height())
            return QStringLiteral("text needs %1×%2 in %3×%4")
                .arg(need.width()).arg(need.height()).arg(box.width()).arg(box.height());
    }
    return {};
}

// The visible texts of a window that do not fit their boxes, each with its widget's path.
inline QStringList ClippedTexts(const QWidget& window)
{
    QStringList clipped;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so the check also works while the window
        // itself is not shown, and children on a hidden page are skipped.
        if (!widget->isVisibleTo(&window))
            continue;
        if (const QString what = Clipping(*widget); !what.isEmpty())
            clipped << Path(widget) + QStringLiteral(": ") + what;
    }
    return clipped;
}

// Every visible text of a window whole in its box.
inline void CheckNothingClipped(const QWidget& window, const QString& screen)
{
    const QStringList clipped = ClippedTexts(window);
    // On failure QVERIFY2 returns from this function only; the calling test function carries on
    // unless it checks for the failure itself.
    QVERIFY2(clipped.isEmpty(), qPrintable(screen + QStringLiteral(":\n") + clipped.join(u'\n')));
}
