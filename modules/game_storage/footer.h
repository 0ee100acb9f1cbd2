#pragma once

#include "game_storage/pc_context.h"

namespace velmo::storage {

/// The buttons that act on the selection, and the lines that describe it.
class Footer {
public:
    explicit Footer(PcContext& pc) : m_pc(pc), m_releaseMark(pc.module, 5s, [&pc] { pc.redrawFooter(); }) {}

    void wire(const Widget& footer);
    void updateFooter(bool searching);

private:
    void drawSelection();
    QString hint() const;
    void withdraw();
    void release();

    PcContext& m_pc;
    Widget m_footer;
    TwoClick m_releaseMark;
};

} // namespace velmo::storage
