/*
 * Messages that keep the VIP list: an entry is added by name, and from then on the id from
 * `VipAdded` identifies it.
 */
#pragma once

#include "engine/world/protocol/codec.h"

namespace velmo::protocol {

namespace server {

struct VipAdded {
    static constexpr Code code = 120;
    quint32 id = 0;
    QString name;
    quint8 state = 0;
    QString description;
    quint8 icon = 0;
    bool notifyLogin = false;
};

struct VipStateChanged {
    static constexpr Code code = 121;
    quint32 id = 0;
    quint8 state = 0;
};

} // namespace server

namespace client {

struct AddVip {
    static constexpr Code code = 120;
    QString name;
};

struct RemoveVip {
    static constexpr Code code = 121;
    quint32 id = 0;
};

// Cannot mark a value as unchanged: an icon left unset is 0, just like one set to 0.
struct EditVip {
    static constexpr Code code = 122;
    quint32 id = 0;
    QString description;
    quint8 icon = 0;
    bool notifyLogin = false;
};

} // namespace client

} // namespace velmo::protocol
