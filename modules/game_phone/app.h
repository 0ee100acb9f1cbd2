#pragma once

#include "engine/ui/widget.h"

namespace velmo::phone {

class Phone;

/// What every app of the phone works with.
class PhoneApp {
protected:
    explicit PhoneApp(Phone& phone) : m_phone(phone) {}

    /// The phone's window, made when a record comes before it, so that nothing is drawn into a window that is gone.
    Widget phoneWindow() const;

    Phone& m_phone;
};

} // namespace velmo::phone
