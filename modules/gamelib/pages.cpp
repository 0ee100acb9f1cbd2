#include "gamelib/pages.h"

#include <map>

namespace velmo {
namespace {

using PagesByStyle = std::map<QString, Widget>;

} // namespace

Widget lazyPage(const Widget& holder, const QString& style, const QString& id)
{
    if (!holder)
        return {};
    if (!holder.attached<PagesByStyle>())
        holder.attach(PagesByStyle());
    Widget& page = (*holder.attached<PagesByStyle>())[style];
    if (!page)
        page = holder.add(style, id).hide();
    return page;
}

Widget showOnlyPage(const Widget& holder, const QString& style, const QString& id)
{
    const Widget shown = lazyPage(holder, style, id);
    for (const Widget& page : holder.children())
        page.setVisible(page == shown);
    return shown;
}

} // namespace velmo
