#pragma once

#include <QVariant>

#include <optional>

namespace velmo {

/// Calls a `Q_INVOKABLE` operation by name, converting the arguments to its parameter types. Nothing
/// when the object has no such operation or the arguments do not fit. The name "helper.operation" reaches
/// into the object that the property `helper` holds.
std::optional<QVariant> callOperation(QObject& object, const QString& name, const QVariantList& args = {});

} // namespace velmo
