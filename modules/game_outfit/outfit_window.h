#pragma once

#include "engine/ui/radio_group.h"
#include "game_outfit/outfit_choice.h"
#include "gamelib/module.h"

namespace velmo::outfit {

/// The window in which the player chooses an outfit, its colours and addons, and a mount.
class OutfitWindow : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// The server's answer opens the window.
    Q_INVOKABLE void requestOutfit() { game().wardrobe().requestOutfit(); }
    void create(const OutfitOffer& offer);
    Q_INVOKABLE void destroy();
    Q_INVOKABLE void accept();
    Q_INVOKABLE void randomize();
    Q_INVOKABLE void nextOutfitType() { edit(&OutfitChoice::stepOutfit, +1); }
    Q_INVOKABLE void previousOutfitType() { edit(&OutfitChoice::stepOutfit, -1); }
    Q_INVOKABLE void nextMountType() { edit(&OutfitChoice::stepMount, +1); }
    Q_INVOKABLE void previousMountType() { edit(&OutfitChoice::stepMount, -1); }

private:
    template<typename Change, typename... Args>
    void edit(Change change, Args... args)
    {
        if (m_choice) {
            std::invoke(change, *m_choice, args...);
            draw();
        }
    }

    void wire(const Widget& window);
    void wireColors(const Widget& window);
    void draw();

    FeatureWindow m_window;
    /// While the window is open.
    std::optional<OutfitChoice> m_choice;
    RadioGroup m_parts;
    RadioGroup m_colors;
};

} // namespace velmo::outfit
