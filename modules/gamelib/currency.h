#pragma once

#include "engine/core/color.h"

#include <QString>

#include <array>

namespace velmo {

/// One of the four currencies that the server keeps: how it is written, shown and drawn.
struct CurrencyCode {
    const char* code;
    /// After an amount: "1.500 gp".
    const char* unit;
    /// On a chip, a wallet card and a statement.
    const char* label;
    Color color;
    /// A picture of the Pokémon manager's images folder.
    const char* icon;
};

/// In the order in which the bank lists them.
inline constexpr std::array<CurrencyCode, 4> CurrencyCodes{{
    {"GOLD", "gp", "Gold", Color::rgb(0xf2c400), "gold"},
    {"RUDEREVUV", "RudeRevuv", "RudeRevuv", Color::rgb(0x45a8ff), "ruderevuv"},
    {"DONATE", "Donate", "Donate", Color::rgb(0xc46be0), "donate"},
    {"TOKENS", "Tokens", "Tokens", Color::rgb(0x72e6a0), "tokens"},
}};

/// The colour of a code that is none of the four.
inline constexpr Color UnknownCurrencyColor = Color::rgb(0x4a5f7a);

/// Null for a code that is none of the four.
const CurrencyCode* findCurrency(const QString& code);
/// The code's colour, or `UnknownCurrencyColor`.
Color currencyColor(const QString& code);
/// The picture of a known code; empty for any other.
QString currencyIcon(const QString& code);

} // namespace velmo
