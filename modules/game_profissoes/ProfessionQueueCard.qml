import QtQuick
import Velmo

Panel {
    id: root

    property bool running: false
    property string timeLeft

    width: 66
    height: 84
    border.color: running ? Theme.readyLine : Theme.faintLine

    ProfessionQueueLine { objectName: "queuePosition"; y: 4; color: root.running ? Theme.ready : Theme.highlight; font.weight: Font.Bold }
    ProfessionItem { objectName: "queue"; x: Math.round((root.width - width) / 2); y: 18 }
    ProfessionQueueLine { objectName: "queueName"; y: 52 }
    ProfessionQueueLine { objectName: "queueState"; y: 66; color: Theme.quiet; text: root.running ? root.timeLeft : "Aguardando" }
}
