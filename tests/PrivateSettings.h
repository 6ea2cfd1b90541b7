// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QTemporaryDir>

// The settings a test's windows keep, in a folder of the test's own instead of the user's.
class PrivateSettings {
public:
    // Once, before the first window; false when the folder cannot be made.
    [[nodiscard]] bool Use()
    {
        if (!folder_.isValid())
            return false;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
        return true;
    }

private:
    QTemporaryDir folder_;
};
