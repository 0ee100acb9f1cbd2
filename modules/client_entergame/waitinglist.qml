import QtQuick
import Velmo

MainWindow {
    objectName: "waitingWindow"
    title: tr("Waiting list")
    image: "/images/ui/waiting"
    padding: Theme.large
    implicitWidth: 332

    Column {
        width: parent.width
        spacing: Theme.padding

        Paragraph { objectName: "infoLabel"; width: parent.width }
        ProgressBar { objectName: "progressBar"; width: parent.width; height: 10 }
        Paragraph { objectName: "timeLabel"; width: parent.width; color: Theme.quiet }
        Button { objectName: "buttonCancel"; anchors.right: parent.right; text: tr("Cancel") }
    }
}
