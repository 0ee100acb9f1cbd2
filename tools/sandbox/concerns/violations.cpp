/*
 * Answers the client's violation requests and gives scripts steps that send the related server
 * messages. Nothing is stored: opening and closing a violation both answer that the reporter's
 * entry is removed, and a new report is merely confirmed with a status line.
 */
#include "engine/world/protocol/violations.h"
#include "engine/core/format.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {
namespace {

void setUp(World& world)
{
    // Generic because it serves two request types; all it needs from them is a reporter field.
    const auto remove = [&world](const auto& request) { world.send(server::ViolationRemoved{request.reporter}); };
    world.on<client::OpenViolation>(remove);
    world.on<client::CloseViolation>(remove);
    world.on<client::ReportViolation>([&world](const client::ReportViolation& report) {
        world.tell(MessageMode::Status, format("Denuncia contra %s registrada.", report.target));
    });

    Rules& rules = world.rules();
    rules.step("gm-actions [FLAGS...]", [&world](const Step& step) {
        server::GameMasterActions granted;
        // Arguments become one byte each, in the order given. Without arguments an empty list is
        // sent.
        for (const QString& flags : step.texts(0))
            granted.actions.push_back(quint8(toNumber(flags)));
        world.send(granted);
    });
    rules.step("violations-channel ID",
               [&world](const Step& step) { world.send(server::ViolationsChannel{quint16(step.integer(0))}); });
    rules.step("cancel-violation NAME",
               [&world](const Step& step) { world.send(server::ViolationCancelled{step.text(0)}); });
}

const Concern concern(setUp);

} // namespace

} // namespace velmo::sandbox
