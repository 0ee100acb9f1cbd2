import QtQuick
import Velmo

Panel {
    id: root
    height: 44

    ProfessionItem { objectName: "reward"; x: 8; y: 6 }
    Caption { objectName: "rewardPosition"; x: 48; y: 7; color: Theme.ready; text: "PRONTO" }

    Row {
        x: 48
        y: 21
        spacing: Theme.gap

        Label { objectName: "rewardName"; font.weight: Font.DemiBold }
        Label { objectName: "rewardAmount"; color: Theme.quiet }
    }

    Button { objectName: "rewardCollect"; x: root.width - width - 8; y: 8; primary: true; text: "COLETAR" }
}
