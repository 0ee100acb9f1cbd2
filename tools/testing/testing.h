#pragma once

#include "engine/core/log.h"

#include <QString>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace velmo {

/// The real path of a file of the source tree.
QString sourcePath(const QString& path);

/// Collects the warnings and errors that are logged while it lives.
class LoggedProblems {
public:
    QStringList lines;

private:
    Subscription m_subscription = log::written().subscribe([this](const log::Line& line) {
        if (line.level >= log::Level::Warning)
            lines << line.text;
    });
};

} // namespace velmo
