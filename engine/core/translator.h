#pragma once

#include "engine/core/event.h"
#include "engine/core/format.h"

namespace velmo {

/// `tr`. On its own it only formats; the locales module wraps `translate` with the current language.
class Translator {
public:
    using Arguments = std::initializer_list<FormatArg>;

    Hook<QString(const QString& text, Arguments args)> translate{formatList};

    template<typename... Args>
    QString operator()(const FormatArg& text, const Args&... args) const
    {
        return translate(text.text(), {FormatArg(args)...});
    }
};

} // namespace velmo
