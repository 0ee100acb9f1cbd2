import QtQuick
import Velmo

Tag {
    barWidth: 46

    NameLine {
        y: -35

        NameIcon { objectName: "groupIcon" }
        NameIcon { objectName: "genderIcon" }
        NameWord { objectName: "nameWord"; width: Math.ceil(implicitWidth) }
        TypeChip { objectName: "levelChip"; height: 13; color: "#f2c400"; textColor: "#1a1200" }
        NameWord { objectName: "boostWord"; width: Math.ceil(implicitWidth); color: "#ffd84a" }
        NameIcon { objectName: "gem"; y: 1 }
    }

    NameLine {
        y: -18

        Row { objectName: "chips"; spacing: 3 }
        StarRow { objectName: "stars"; y: 2 }
    }
}
