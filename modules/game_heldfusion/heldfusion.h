#pragma once

#include "game_heldfusion/fusion.h"
#include "gamelib/module.h"

namespace velmo::heldfusion {

/// Where equal held items become one of the next tier. The server opens it at the vendor, checks every fusion and
/// sends the list again after each.
class HeldFusion : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Closes the window and tells the server; nothing when it is not on show.
    Q_INVOKABLE void hide();

private:
    void render();
    void drawRow(const Widget& row, const HeldKind& kind);

    Channel m_channel;
    FeatureWindow m_window;
    FusionList m_list;
};

} // namespace velmo::heldfusion
