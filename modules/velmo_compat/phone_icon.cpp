#include "velmo_compat/phone_icon.h"

#include "gamelib/floater.h"

namespace velmo::compat {
namespace {

constexpr QSize IconSize{64, 64};
constexpr QMargins EdgeGaps{8, 8, 8, 8};
constexpr int Pitch = 66;
/// On a lower screen the column would run into the joystick.
constexpr int LeastHeightForColumn = 480;
constexpr int JoystickHeight = 132;
constexpr int LeastWidthForThree = 760;

QPoint defaultPlace(int slot, QSize screen)
{
    if (screen.height() >= LeastHeightForColumn)
        return {90, 150 + slot * Pitch};
    const int columns = screen.width() >= LeastWidthForThree ? 3 : 2;
    return {slot % columns * Pitch, screen.height() - JoystickHeight - (slot / columns + 1) * Pitch};
}

} // namespace

void velmoIconeCelular(Settings& settings, const Widget& panel, const PhoneIconSetup& setup)
{
    if (!panel || panel.find("velmoIcone"))
        return;
    for (const Widget& child : panel.children())
        child.hide();
    panel.setSize(IconSize).set("bare", true).setTooltip({});

    // It covers the panel, so the panel's own handlers and colours no longer matter.
    const Widget icon = panel.add("PhoneIcon", "velmoIcone").set("name", setup.icone);
    icon.onClick(setup.tocar);
    icon.onRightClick([hold = setup.segurar ? setup.segurar : setup.tocar](const MouseEvent&) { hold(); });
    icon.onDragMove([panel](const Drag&) {
        panel.setPosition(keptWithin(panel.position(), panel.parent().size() - IconSize, EdgeGaps));
    });
    keepPlace(settings, panel, setup.chave, std::bind_front(defaultPlace, setup.ordem - 1));
}

} // namespace velmo::compat
