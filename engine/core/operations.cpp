/*
 * Calls a method of a `QObject` by its name through Qt's meta-object system. A dotted name is
 * followed one property at a time by recursion; the last part is matched against the methods by
 * name, argument count and convertible types. The call is direct, on the calling thread. A void
 * operation gives an invalid `QVariant`, which differs from the empty optional for no match.
 */
#include "engine/core/operations.h"

#include <QMetaMethod>

#include <vector>

namespace velmo {
namespace {

bool convertArguments(const QMetaMethod& method, QVariantList& args)
{
    for (int index = 0; index < args.size(); ++index) {
        const QMetaType type = method.parameterMetaType(index);
        if (type.id() != QMetaType::QVariant && !args[index].convert(type))
            return false;
    }
    return true;
}

void* addressAs(QMetaType type, QVariant& value)
{
    // A `QVariant` parameter wants the variant itself; other types want the value inside it.
    return type.id() == QMetaType::QVariant ? &value : value.data();
}

} // namespace

std::optional<QVariant> callOperation(QObject& object, const QString& name, const QVariantList& args)
{
    if (name.contains(u'.')) {
        auto* part = object.property(qPrintable(name.section(u'.', 0, 0))).value<QObject*>();
        return part ? callOperation(*part, name.section(u'.', 1), args) : std::nullopt;
    }
    const QMetaObject* type = object.metaObject();
    // Starts behind the methods of `QObject` itself, so `deleteLater` and the like cannot be
    // called by name.
    for (int index = QObject::staticMetaObject.methodCount(); index < type->methodCount(); ++index) {
        const QMetaMethod method = type->method(index);
        // A fresh copy for each candidate, since a failed conversion spoils the arguments for the
        // next overload.
        QVariantList converted = args;
        if (method.name() != name || method.parameterCount() != args.size() || !convertArguments(method, converted))
            continue;

        const QMetaType resultType = method.returnMetaType();
        const bool isVoid = resultType.id() == QMetaType::Void;
        QVariant result = isVoid || resultType.id() == QMetaType::QVariant ? QVariant() : QVariant(resultType);
        // Qt expects the place for the result first, null for void, and then the arguments in
        // order.
        std::vector<void*> addresses{isVoid ? nullptr : addressAs(resultType, result)};
        for (int arg = 0; arg < converted.size(); ++arg)
            addresses.push_back(addressAs(method.parameterMetaType(arg), converted[arg]));
        QMetaObject::metacall(&object, QMetaObject::InvokeMetaMethod, index, addresses.data());
        return result;
    }
    return std::nullopt;
}

} // namespace velmo
