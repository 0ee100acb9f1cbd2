/*
 * Messages for reporting rule violations and for handling the reports. The two directions number
 * their messages separately, so 131 and 132 mean something different depending on who sends them.
 */
#pragma once

#include "engine/world/protocol/codec.h"

namespace velmo::protocol {

namespace server {

struct GameMasterActions {
    static constexpr Code code = 130;
    std::vector<quint8> actions;
};

struct ViolationsChannel {
    static constexpr Code code = 131;
    quint16 id = 0;
};

struct ViolationRemoved {
    static constexpr Code code = 132;
    QString reporter;
};

struct ViolationCancelled {
    static constexpr Code code = 133;
    QString reporter;
};

} // namespace server

namespace client {

struct ReportViolation {
    static constexpr Code code = 130;
    QString target;
    quint8 reason = 0;
    quint8 action = 0;
    QString comment;
    QString statement;
    quint32 statementId = 0;
    bool ipBanishment = false;
};

// Names the report by its reporter, as the server does in `ViolationRemoved` and
// `ViolationCancelled`; no report id exists here.
struct OpenViolation {
    static constexpr Code code = 131;
    QString reporter;
};

struct CloseViolation {
    static constexpr Code code = 132;
    QString reporter;
};

} // namespace client

} // namespace velmo::protocol
