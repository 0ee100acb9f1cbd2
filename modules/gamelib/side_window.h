#pragma once

#include "engine/ui/mini_window.h"

namespace velmo {

class Module;
class ModuleScope;

/// A mini window of the right panel, from a layout of the module's, placed as this character left it.
/// `button` is on while the window is open.
MiniWindow createSideWindow(const Module& module, ModuleScope& owner, const QString& layout, const Widget& button = {});

} // namespace velmo
