#pragma once

namespace velmo {
class Module;
}

namespace velmo::hotkeys {

struct HotkeySetting;

/// Says the hotkey's text or uses its item. The game must be online.
void perform(Module& module, const HotkeySetting& hotkey);

} // namespace velmo::hotkeys
