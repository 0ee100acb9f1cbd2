import QtQuick
import QtQuick.Layouts
import Velmo

// The catalogue on the left; the selected item's offers, details and figures, and a new offer, on the right.
RowLayout {
    spacing: Theme.padding

    ColumnLayout {
        Layout.preferredWidth: 270
        Layout.maximumWidth: 270
        Layout.fillHeight: true
        spacing: Theme.gap

        TabBar {
            objectName: "leftTabBar"
            Layout.fillWidth: true

            Tab { objectName: "browseTab"; text: tr("Browse") }
        }

        ComboBox { objectName: "categoryComboBox"; Layout.fillWidth: true }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            ComboBox { objectName: "subCategoryComboBox"; Layout.fillWidth: true; enabled: false }
            ComboBox { objectName: "slotComboBox"; Layout.fillWidth: true; enabled: false; options: ["Any"] }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.small

            CheckBox { objectName: "filterVocation"; text: "Minha vocacao"; Layout.fillWidth: true }
            CheckBox { objectName: "filterLevel"; text: "Meu nivel"; Layout.fillWidth: true }
            CheckBox { objectName: "filterDepot"; text: "No deposito"; Layout.fillWidth: true }
            CheckBox { objectName: "filterSearchAll"; text: "Buscar em tudo"; Layout.fillWidth: true }
        }

        SearchField { objectName: "searchEdit"; Layout.fillWidth: true }

        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 120

            List {
                objectName: "itemsPanel"
                anchors.fill: parent
                anchors.margins: Theme.small
                spacing: Theme.tiny
                emptyText: "Nenhum item encontrado."
                row: MarketItemBox {}
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredWidth: 100
        Layout.fillHeight: true
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            ItemSlot { objectName: "selectedItem"; implicitWidth: 40; virtual: true }
            Heading { objectName: "nameLabel"; Layout.fillWidth: true; text: "No item selected." }

            TabBar {
                objectName: "rightTabBar"

                Tab { objectName: "statisticsTab"; text: tr("Statistics") }
                Tab { objectName: "detailsTab"; text: tr("Details") }
                Tab { objectName: "offersTab"; text: tr("Offers") }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 300

            ItemOffersPage { objectName: "itemOffersPage"; anchors.fill: parent }
            ItemDetailsPage { objectName: "itemDetailsPage"; anchors.fill: parent; visible: false }
            ItemStatsPage { objectName: "itemStatsPage"; anchors.fill: parent; visible: false }
        }

        CreateOfferPanel { objectName: "createOfferPanel"; Layout.fillWidth: true }
    }
}
