#pragma once

#include "tools/scenario/stage.h"

#include <map>

namespace velmo::scenario {

using StepFunction = std::function<void(Stage&, const Step&)>;

/// One of these at a file's top level adds its steps to the language. docs/testing.md lists them all.
struct StepGroup {
    StepGroup(std::initializer_list<std::pair<const char*, StepFunction>> steps);
};

/// Null for an unknown name.
const StepFunction* findStep(const QString& name);

/// Fails the step; the text says what was there instead.
template<typename... Args>
[[noreturn]] void fail(const QString& pattern, const Args&... args)
{
    throw script::StepError(format(pattern, args...));
}

/// Fails unless the two are the same value.
void expectEqual(const QJsonValue& actual, const QJsonValue& expected);

} // namespace velmo::scenario
