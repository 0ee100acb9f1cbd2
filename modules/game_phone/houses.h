#pragma once

#include "engine/core/record.h"
#include "engine/ui/widget.h"
#include "game_phone/app.h"

namespace velmo::phone {

/// The house rental: the houses the player may rent, the one he rents, and their marks on the minimap.
class Houses : PhoneApp {
public:
    explicit Houses(Phone& phone);

    void wire(const Widget& window);
    /// Asks for the house list.
    void open();

private:
    struct House {
        qint64 id = 0;
        QString name;
        QString town;
        qint64 price = 0;
        qint64 sqm = 0;
        qint64 beds = 0;
        bool mine = false;
        qint64 rent = 0;
    };

    void showHouses(const Message& message);
    void showRows();
    void showHouse(const Widget& row, const House& house);

    bool m_hasHouse = false;
    QString m_period = "periodo";
    std::vector<House> m_houses;
};

} // namespace velmo::phone
