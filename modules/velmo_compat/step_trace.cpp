/*
 * Reports handler calls to the native trace, out of a budget that is empty until restart() fills
 * it.
 */
#include "velmo_compat/step_trace.h"

#include "engine/core/format.h"

namespace velmo::compat {

void StepTrace::restart()
{
    m_left = Limit;
    m_native.traceStep("onEnterGame");
}

bool StepTrace::shouldTrace()
{
    // The first test keeps a spent count at 0 instead of letting it sink further.
    return m_left > 0 && m_left-- > 0;
}

void StepTrace::enter(const std::source_location& handler)
{
    const QString file = QString(handler.file_name()).section(u'/', -1);
    m_native.traceStep("evento -> " + (file.isEmpty() ? "?" : format("%s:%d", file, handler.line())));
}

void StepTrace::leave()
{
    m_native.traceStep("evento ok");
}

} // namespace velmo::compat
