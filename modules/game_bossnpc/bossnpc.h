#pragma once

#include "gamelib/module.h"
#include "gamelib/shop_counts.h"

namespace velmo::bossnpc {

/// The Egg Breeder's shop. Any message on its channel opens it; an egg is bought by a talk command after a Yes/No
/// question, and the server checks the currency and hands out the eggs.
class BossNpc : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Shows the window with a new grid, every quantity at 1.
    Q_INVOKABLE void showApps();
    /// Hides the window and clears its grid.
    Q_INVOKABLE void hide();
    Q_INVOKABLE void destroyApps();
    /// Asks whether to buy, unless a question is open already.
    Q_INVOKABLE void buyItem(qint64 quantity, const QString& key);

private:
    FeatureWindow m_window;
    ShopCounts m_counts;
    Widget m_question;
};

} // namespace velmo::bossnpc
