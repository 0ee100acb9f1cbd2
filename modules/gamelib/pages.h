#pragma once

#include "engine/ui/widget.h"

namespace velmo {

/// The child of `holder` in that style. It is made, hidden, when it is first asked for.
Widget lazyPage(const Widget& holder, const QString& style, const QString& id = {});
/// Shows that page and hides the holder's others.
Widget showOnlyPage(const Widget& holder, const QString& style, const QString& id = {});

} // namespace velmo
