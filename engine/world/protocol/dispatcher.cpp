/*
 * Keeps one reader for each code in a table of 256, which a `Code` of 8 bits cannot overrun.
 */
#include "engine/world/protocol/dispatcher.h"

#include <string>

namespace velmo::protocol {

bool Dispatcher::dispatch(Code code, MessageReader& fields) const
{
    // An unknown code leaves `fields` unread.
    if (!m_readers[code])
        return false;
    m_readers[code](fields);
    return true;
}

void Dispatcher::add(Code code, Reader reader)
{
    if (m_readers[code])
        throw std::logic_error("two messages have the code " + std::to_string(code));
    m_readers[code] = std::move(reader);
}

} // namespace velmo::protocol
