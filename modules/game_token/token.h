#pragma once

#include "gamelib/module.h"
#include "gamelib/shop_counts.h"

namespace velmo::token {

/// The token shop. Any message on its channel opens it; it buys by a talk command after a Yes/No question, and the
/// server checks the tokens and hands out the items.
class Token : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Shows the window as it is, without new columns.
    Q_INVOKABLE void show() { m_window.show(); }
    /// Hides the window and removes its columns.
    Q_INVOKABLE void hide();
    /// Asks whether to buy, unless a question is open already.
    Q_INVOKABLE void buyItem(qint64 quantity, const QString& key);

private:
    void showApps();

    Channel m_channel;
    FeatureWindow m_window;
    ShopCounts m_counts;
    Widget m_question;
};

} // namespace velmo::token
