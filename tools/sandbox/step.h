#pragma once

#include "tools/script/script_file.h"

#include <optional>

namespace velmo::sandbox {

using script::Step;
using script::StepError;

/// Each of these three throws `StepError`.
QString readText(const QString& path);
qint64 toNumber(const QString& text);
/// The arguments from `first` on, each written `name=value`.
std::vector<std::pair<QString, QString>> properties(const Step& step, size_t first);

/// What each `*` of the pattern stands for; nothing when the text does not match.
std::optional<QStringList> matchPattern(const QString& pattern, const QString& text);

} // namespace velmo::sandbox
