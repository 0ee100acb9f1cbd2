#pragma once

#include "game_pokepark/order.h"
#include "gamelib/module.h"

namespace velmo::pokepark {

/// The park shop. The server opens it with the species for sale; a purchase is one talk command after a Yes, which
/// the server prices and performs.
class PokePark : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show();
    /// Also forgets the species, shown or not.
    Q_INVOKABLE void hide();
    Q_INVOKABLE void destroyApps();
    Q_INVOKABLE void showPokes();
    Q_INVOKABLE void showOpt(const QString& species);
    /// Asks, then buys; `tera` and `mega` are "YES" or anything else, and `price` is what the window showed.
    Q_INVOKABLE void buyPoke(const QString& species, int level, const QString& tera, const QString& mega, qint64 price);

private:
    void wire(const Widget& window);
    QString picture(const QString& species);
    void drawOption(int number, const QString& caption, const QString& tooltip, std::function<void(int)> change);
    void drawOrder();

    FeatureWindow m_window;
    Widget m_question;
    QStringList m_species;
    Order m_order;
};

} // namespace velmo::pokepark
