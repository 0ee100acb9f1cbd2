#pragma once

#include "gamelib/module.h"
#include "store_module/catalogue.h"

namespace velmo::store {

/// The donation store. The server sends the whole catalogue and the balance, and prices, checks and performs every
/// purchase and gift of Donate; the window shows the catalogue and asks.
class Store : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Asks the server for the store; the window opens on its answer.
    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void toggle();

private:
    void wire(const Widget& window);
    void onStore(const Message& message);
    void onAnswer(const Record& record, Color color);

    void drawBalance();
    void drawCategories();
    void selectCategory(qint64 id);
    void drawCards();
    void openConfirm(const StoreProduct& product);
    void buy();
    void openTransfer();
    void sendTransfer();
    void closePanels();
    void openSite();
    void setStatus(const QString& text, Color color = palette::quiet);
    QString picture(const QString& folder, const QString& name);

    /// False while a purchase or a gift waits for its answer.
    bool lock();
    void unlock();

    Channel m_channel;
    FeatureWindow m_window;
    Widget m_button;
    StoreContent m_content;
    std::optional<qint64> m_category;
    std::optional<StoreProduct> m_selected;
    bool m_waiting = false;
    Timer m_release;
};

} // namespace velmo::store
