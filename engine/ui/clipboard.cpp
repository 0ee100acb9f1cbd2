/*
 * Replaces the system clipboard's contents with the given text.
 */
#include "engine/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmo {

void copyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace velmo
