#pragma once

#include "game_storage/pc_context.h"

namespace velmo::storage {

/// The buttons that act on the selection, and the lines that describe it.
class Footer {
public:
    explicit Footer(PcContext& pc) : m_pc(pc) {}

    void wire(const Widget& footer);
    void updateFooter(bool searching);

private:
    void drawSelection();
    QString hint() const;
    void withdraw();
    void release();

    PcContext& m_pc;
    Widget m_footer;
    ClickMark m_releaseMark{5};
};

} // namespace velmo::storage
