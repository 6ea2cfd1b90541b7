// SPDX-License-Identifier: GPL-3.0-or-later
#include "Look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

// Gives the application one uniform look: it selects the Fusion style and then lays a slate
// palette over it. Nothing is changed when Fusion cannot be created, so the colours never land on
// another style.
void ApplyLook(QApplication& app)
{
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!fusion)
        return;
    // The application takes ownership of the style object, so it is not deleted here.
    QApplication::setStyle(fusion);

    const QColor slate(205, 213, 224);
    const QColor text(24, 30, 40);
    // This constructor derives a full set of roles from the one colour; the calls below replace
    // those that need an exact tone.
    QPalette palette(slate);
    palette.setColor(QPalette::Window, slate);
    palette.setColor(QPalette::Button, QColor(218, 225, 235));
    palette.setColor(QPalette::Base, QColor(250, 251, 253));
    palette.setColor(QPalette::AlternateBase, QColor(232, 237, 243));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Highlight, QColor(88, 112, 150));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Light, QColor(244, 247, 251));
    palette.setColor(QPalette::Midlight, QColor(228, 233, 240));
    palette.setColor(QPalette::Mid, QColor(158, 168, 184));
    palette.setColor(QPalette::Dark, QColor(118, 128, 146));
    palette.setColor(QPalette::Shadow, QColor(60, 66, 78));
    // setColor without a group also writes the Disabled group, so these three must follow the
    // general text colours or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 136, 150));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 136, 150));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 136, 150));
    app.setPalette(palette);
}
