#pragma once

#include "engine/ui/widget.h"

#include <optional>

namespace velmo {

class Module;

/// Colours items by their mean price and draws tier badges. Both wait for protocol features of later versions.
class ItemsDatabase {
public:
    struct Frame {
        QString image;
        /// The part of the image to show; null for all of it.
        QRect clip;
    };

    explicit ItemsDatabase(const Module& module) : m_module(module) {}

    static QString rarityOf(qint64 value);
    static Color getColorForRarity(const QString& rarity);
    static QRect getTierClip(int tier);

    /// Nothing for an unknown item, and when the option `framesRarity` is "none".
    std::optional<Frame> getClipAndImagePath(int itemId) const;
    /// `picture` is a `ClippedPicture`.
    void setRarityItem(const Widget& picture, int itemId) const;
    /// Rewrites each "{id|name}" as "{name, colour}".
    QString setColorLootMessage(const QString& text) const;
    /// The badge is the widget's `ClippedPicture` of the id "tier".
    void setTier(const Widget& widget, int tier, bool isSmall = true) const;

private:
    const Module& m_module;
};

} // namespace velmo
