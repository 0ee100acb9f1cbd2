import QtQuick
import Velmo

// An item, by the module's own picture or else by its id. The two are named after this one's id.
Item {
    id: root

    property alias image: picture.image
    property alias itemId: view.itemId
    property string pictureSuffix: "Icon"

    width: 32
    height: width

    Picture { id: picture; objectName: root.objectName + root.pictureSuffix; anchors.fill: parent; visible: image !== "" }
    ItemView { id: view; objectName: root.objectName + "Item"; anchors.fill: parent; visible: itemId !== 0 }
}
