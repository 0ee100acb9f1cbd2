/*
 * Keeps one skill sheet that scripts edit and the client receives whole, on entering the world and
 * after a step has changed it. One step sets named properties of the sheet, the other sets a
 * single skill by number or the magic level.
 */
#include "engine/core/format.h"
#include "engine/world/protocol/character.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {
namespace {

constexpr int SkillCount = 13;

class SkillKeeper {
public:
    explicit SkillKeeper(World& world) : m_world(world)
    {
        // Sized once here, so that changeSkill can index any number below SkillCount.
        m_sheet.skills.resize(SkillCount);
        world.scope().on(world.entering, [this] { send(); });
        world.rules().step("skills PROPERTY...", [this](const Step& step) { changeSheet(step); });
        world.rules().step("skill NUMBER LEVEL BASE PERCENT", [this](const Step& step) { changeSkill(step); });
    }

private:
    void send() { m_world.send(server::Skills{m_sheet}); }

    void changeSheet(const Step& step)
    {
        static const QHash<QString, quint16 SkillSheet::*> fields{
            {"soul", &SkillSheet::soul},
            {"baseSpeed", &SkillSheet::baseSpeed},
            {"stamina", &SkillSheet::staminaMinutes},
            {"offlineTraining", &SkillSheet::offlineTrainingMinutes},
            {"regeneration", &SkillSheet::regenerationSeconds},
        };
        for (const auto& [name, value] : properties(step, 0)) {
            // Looking up an unknown name in a const QHash would give a default value, here a null
            // member pointer, so the name is tested first.
            if (!fields.contains(name))
                throw StepError(format("the skill sheet has no \"%s\"", name));
            m_sheet.*fields[name] = quint16(toNumber(value));
        }
        send();
    }

    void changeSkill(const Step& step)
    {
        // The word "magic" is recognised before the argument is read as a number. Otherwise 0 to
        // 12 are accepted and 13 throws.
        const bool magic = step.text(0) == u"magic";
        if (!magic && (step.integer(0) < 0 || step.integer(0) >= SkillCount))
            throw StepError("there is no such skill");
        SkillLevel& skill = magic ? m_sheet.magic : m_sheet.skills[size_t(step.integer(0))];
        // Replaces the whole entry: "skill 3 50 45 20" stores 50, 45 and 20 in skills[3].
        skill = {quint16(step.integer(1)), quint16(step.integer(2)), quint8(step.integer(3))};
        send();
    }

    World& m_world;
    SkillSheet m_sheet;
};

const Concern concern(Concern::of<SkillKeeper>);

} // namespace

} // namespace velmo::sandbox
