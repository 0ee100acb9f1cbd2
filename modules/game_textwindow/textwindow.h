#pragma once

#include "engine/world/dialogs.h"
#include "gamelib/module.h"

#include <variant>

namespace velmo::textwindow {

/// The texts of items and the name lists of doors. Several may be open at once.
class TextWindows : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    void onGameEditText(const ItemText& text);
    void onGameEditList(const DoorList& list);
    Q_INVOKABLE void destroyWindows();

private:
    using Save = std::function<void(const QString&)>;
    using Request = std::variant<ItemText, DoorList>;
    /// The windows still open, by the order of their opening, so that a reload shows them again.
    struct OpenRequests {
        std::map<int, Request> byKey;
    };

    /// Without `save`, the text is only read.
    Widget open(const QString& title, const QString& description, const QString& text, int maxBytes, Save save,
                const Request& request);
    void reopen(const ItemText& text);
    void reopen(const DoorList& list);
    std::map<int, Request>& openRequests() const { return game().keptForGame<OpenRequests>()->byKey; }
    QString describe(const ItemText& text, bool writable) const;
};

} // namespace velmo::textwindow
