#pragma once

#include "gamelib/module.h"

namespace velmo::velmomobile {

class Hud;

/// The touch HUD. On a desktop it makes nothing and listens to nothing.
class VelmoMobile : public Module {
    Q_OBJECT

public:
    VelmoMobile(Client& client, const ModuleDescriptor& descriptor);
    ~VelmoMobile() override;

    void init() override;

    Q_INVOKABLE void show() { m_overlay.show(); }
    Q_INVOKABLE void hide() { m_overlay.hide(); }
    /// Opens or closes the device's keyboard.
    Q_INVOKABLE void alternarTeclado();

private:
    Widget m_overlay;
    std::unique_ptr<Hud> m_hud;
};

} // namespace velmo::velmomobile
