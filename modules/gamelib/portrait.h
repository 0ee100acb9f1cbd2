#pragma once

#include <QString>

namespace velmo {

class Resources;

/// One picture for each species, by its name in lower case. Set on any widget, it shows as the species' sprite
/// while game_pokelooks knows that.
inline constexpr QLatin1StringView PortraitFolder("/modules/game_pokemonbar/bar_icon");

/// Which forms borrow the picture of their species when they have none.
enum class PortraitFallback { Mega, Shiny, ShinyThenMega };

/// The path for `Widget::setImage`. The picture need not exist.
QString portraitPath(const Resources& resources, const QString& name,
                     PortraitFallback fallback = PortraitFallback::Mega);

/// The bare name of the picture, with "_" for each "|" and ":", and with the Mega fall-back.
QString sanitizeIconName(const Resources& resources, const QString& name);

/// "mega charizard x" gives "charizard"; a name that does not begin with "mega " stays as it is.
QString megaBaseName(const QString& lowerName);

} // namespace velmo
