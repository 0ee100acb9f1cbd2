/*
 * Picks the window's cursor from a stack of pushed names, or the hover shape when the stack is
 * empty. A push, its release and a new hover shape each end in apply, which works the cursor out
 * anew.
 */
#include "engine/ui/cursors.h"

#include "engine/core/resources.h"
#include "engine/render/picture.h"

#include <QPixmap>
#include <QWindow>

namespace velmo {

void Cursors::load(const Resources& resources, const QString& path)
{
    const QJsonObject cursors = resources.readJson(path + ".json").value_or(QJsonObject());
    for (auto entry = cursors.begin(); entry != cursors.end(); ++entry) {
        const QJsonValue cursor = entry.value();
        const QPixmap picture = QPixmap::fromImage(
            readPng(resources.resolvePicture(picturePath(path.section(u'/', 0, -2), cursor["image"].toString()))));
        // An unreadable picture adds no entry, and apply shows a cross for a name that has none.
        if (!picture.isNull())
            m_known[entry.key()] = QCursor(picture, cursor["hotSpot"][0].toInt(), cursor["hotSpot"][1].toInt());
    }
}

Subscription Cursors::push(const QString& name)
{
    // The id makes the entry unique, so a release removes just its own push, even when the same
    // name was pushed twice.
    const auto entry = m_stack.emplace_back(m_nextId++, name);
    apply();
    return Subscription([this, entry] {
        std::erase(m_stack, entry);
        apply();
    });
}

void Cursors::setHoverShape(Qt::CursorShape shape)
{
    if (std::exchange(m_hoverShape, shape) != shape)
        apply();
}

void Cursors::apply()
{
    if (m_stack.empty())
        m_window.setCursor(m_hoverShape);
    else
        m_window.setCursor(m_known.contains(current()) ? m_known.at(current()) : QCursor(Qt::CrossCursor));
}

} // namespace velmo
