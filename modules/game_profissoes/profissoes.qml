import QtQuick
import Velmo

MainWindow {
    objectName: "professionsWindow"
    title: "Profissoes"
    image: "/game_profissoes/images/icon"
    implicitWidth: 864
    implicitHeight: 520
    minimumBodyWidth: 608
    minimumBodyHeight: 256

    ProfessionHalf {
        id: primary
        objectName: "primaryHalf"
        caption: "PRINCIPAL"
        ids: ({ name: "professionValue", accent: "professionAccent", box: "professionIconBox", icon: "professionIcon",
                level: "levelValue", exp: "expValue", fill: "expFill", desc: "professionDesc",
                button: "primaryChangeButton" })
    }

    ProfessionHalf {
        objectName: "secondaryHalf"
        x: parent.width - width
        caption: "SECUNDARIA"
        ids: ({ name: "secValue", accent: "secAccent", box: "secIconBox", icon: "secIcon", level: "secLevelValue",
                exp: "secExpValue", fill: "secExpFill", desc: "secDesc", button: "secondaryButton" })
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: primary.height + Theme.gap

        Caption { height: 20; text: "CATEGORIAS" }
        Caption { objectName: "products"; x: recipes.x; width: count.x - x; height: 20; color: Theme.gold }
        Caption { id: count; objectName: "recipeCount"; anchors.right: parent.right; height: 20 }

        List {
            objectName: "categoryList"
            y: recipes.y
            width: 190
            height: recipes.height
            row: ProfessionCategoryButton {}
        }

        Well {
            id: recipes
            anchors.fill: parent
            anchors.leftMargin: 200
            anchors.topMargin: 22

            List {
                objectName: "recipeList"
                anchors.fill: parent
                anchors.margins: 6
                grid: true
                spacing: 6
                row: ProfessionProductCard {}
            }

            EmptyNotice { objectName: "recipeEmpty" }
        }
    }
}
