#pragma once

#include "engine/world/outfit.h"
#include "game_tutorial/pages.h"
#include "gamelib/feature_window.h"
#include "gamelib/module.h"

namespace velmo::tutorial {

/// A book of pages on the game's systems. It needs no server: the pages ship with the client.
class Tutorial : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show(const QString& pageId = {});
    Q_INVOKABLE void hide() { m_window.hide(); }
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void step(int delta);
    Q_INVOKABLE bool openPage(const QString& id);

private:
    void wire(const Widget& window);
    void buildList();
    void showPage(int index);
    void fillVisuals(const Page& page);
    void fillImage(const Page& page);
    std::optional<Outfit> lookOf(const QString& name) const;
    int indexOf(const QString& id) const;

    FeatureWindow m_window;
    std::vector<Category> m_guide;
    std::vector<const Page*> m_flat;
    std::vector<Widget> m_rows;
    std::optional<int> m_current;
    QString m_search;
};

} // namespace velmo::tutorial
