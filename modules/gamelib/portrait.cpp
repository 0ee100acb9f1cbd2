#include "gamelib/portrait.h"

#include "engine/core/resources.h"

namespace velmo {
namespace {

constexpr QLatin1StringView MegaPrefix("mega ");
constexpr QLatin1StringView ShinyPrefix("shiny ");

QString pathOf(const QString& name)
{
    return picturePath(PortraitFolder, name);
}

QString pictureName(const Resources& resources, const QString& name, PortraitFallback fallback)
{
    if (resources.hasPicture(pathOf(name)))
        return name;
    if (fallback != PortraitFallback::Mega && name.startsWith(ShinyPrefix)) {
        const QString plain = name.mid(ShinyPrefix.size());
        return resources.hasPicture(pathOf(plain)) ? plain : name;
    }
    return fallback == PortraitFallback::Shiny ? name : megaBaseName(name);
}

} // namespace

QString portraitPath(const Resources& resources, const QString& name, PortraitFallback fallback)
{
    return pathOf(pictureName(resources, name.toLower(), fallback));
}

QString sanitizeIconName(const Resources& resources, const QString& name)
{
    return pictureName(resources, name.toLower().replace(u'|', u'_').replace(u':', u'_'), PortraitFallback::Mega);
}

QString megaBaseName(const QString& lowerName)
{
    if (!lowerName.startsWith(MegaPrefix))
        return lowerName;
    const QString base = lowerName.mid(MegaPrefix.size());
    return base.endsWith(" x") || base.endsWith(" y") ? base.chopped(2) : base;
}

} // namespace velmo
