/*
 * Checks that the loaded module keeps both names of the EV entry out of a popup menu that another
 * part of the client builds.
 */
#include "engine/ui/popup_menu.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo::tmsystem {
namespace {

using testing::ElementsAre;

TEST(TmSystem, NoMenuOffersTheEvSystemWhileTheModuleIsLoaded)
{
    scenario::Stage stage({.offline = true});
    PopupMenu menu;
    menu.addOption("Usar", {}).addSeparator().addOption("EV System", {}).addSeparator();
    menu.addOption("Sistema de EV", {}).addOption("Olhar", {});
    QStringList shown;
    for (const Widget& child : menu.display(stage.ui(), {10, 10}).children())
        shown << (child.has("shortcut") ? child.text() : "-");
    // Two separators were added, yet one is left once the entries between them are gone.
    EXPECT_THAT(shown, ElementsAre("Usar", "-", "Olhar"));
}

} // namespace
} // namespace velmo::tmsystem
