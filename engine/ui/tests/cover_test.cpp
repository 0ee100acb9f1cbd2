/*
 * Checks which rectangles of a QML scene `opaqueCover` reports as hiding an item, in that item's
 * own coordinates. Two that count stand among others that do not, and the item is then moved to
 * see the result follow.
 */
#include "engine/ui/cover.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "tools/testing/testing.h"

namespace velmo {
namespace {

using testing::ElementsAre;

TEST(Cover, OnlyWhatIsOpaqueAndDrawnOverTheMapHidesIt)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Expected to be left out: the black one, drawn before the map; the one with an alpha of f6;
    // the rotated, the translucent, the invisible and the gradient ones; and the one only 40 wide,
    // though it is opaque.
    component.setData(R"(
        import QtQuick
        Item {
            width: 800; height: 600
            Rectangle { width: 300; height: 300; color: "black" }
            Item { objectName: "map"; width: 800; height: 600 }
            Rectangle { x: 100; y: 50; width: 400; height: 300; color: "#0e1b2e"; radius: 4 }
            Rectangle { y: 400; width: 200; height: 150; color: "#f60c1828" }
            Rectangle { x: 250; y: 400; width: 200; height: 150; color: "red"; rotation: 10 }
            Rectangle { x: 500; y: 400; width: 200; height: 150; color: "red"; opacity: 0.9 }
            Rectangle { x: 500; y: 400; width: 200; height: 150; color: "red"; visible: false }
            Rectangle {
                x: 250; y: 400; width: 200; height: 150
                gradient: Gradient { GradientStop { position: 0; color: "red" } GradientStop { position: 1; color: "transparent" } }
            }
            Rectangle { x: 720; y: 400; width: 40; height: 150; color: "red" }
            Item {
                x: 600; y: 0; width: 150; height: 100; clip: true
                Rectangle { x: -50; width: 400; height: 400; color: "navy" }
            }
        })",
                      {});
    QQuickWindow window;
    window.resize(800, 600);
    // Declared after the engine and the window, so that it is destroyed before them;
    // `setParentItem` places it in the window without handing over ownership.
    const std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setParentItem(window.contentItem());
    auto* map = root->findChild<QQuickItem*>("map");

    // The round corners and the smoothed edges are left out, and a clipped one counts only where it shows.
    EXPECT_THAT(opaqueCover(*map), ElementsAre(QRect(106, 56, 388, 288), QRect(602, 2, 146, 96)));
    map->setX(100);
    // Both shift left by the 100 that the map moved right, 106 to 6 and 602 to 502, and keep their
    // sizes.
    EXPECT_THAT(opaqueCover(*map), ElementsAre(QRect(6, 56, 388, 288), QRect(502, 2, 146, 96)));
}

} // namespace
} // namespace velmo
