/*
 * Declares the call that puts text on the clipboard, which needs a QGuiApplication.
 */
#pragma once

#include <QString>

namespace velmo {

void copyToClipboard(const QString& text);

} // namespace velmo
