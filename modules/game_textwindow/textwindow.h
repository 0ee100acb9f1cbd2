#pragma once

#include "engine/world/dialogs.h"
#include "gamelib/module.h"

namespace velmo::textwindow {

/// The texts of items and the name lists of doors. Several may be open at once.
class TextWindows : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    void onGameEditText(const ItemText& text);
    void onGameEditList(const DoorList& list);
    Q_INVOKABLE void destroyWindows() { gameScope().clear(); }

private:
    using Save = std::function<void(const QString&)>;

    /// Without `save`, the text is only read.
    Widget open(const QString& title, const QString& description, const QString& text, int maxBytes, Save save);
    QString describe(const ItemText& text, bool writable) const;
};

} // namespace velmo::textwindow
