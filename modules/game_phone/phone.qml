import QtQuick
import QtQuick.Layouts
import Velmo

// The phone, which the server may make a notebook. One view shows at a time; the cards lie over it.
DeviceFrame {
    id: root
    objectName: "phoneWindow"

    property bool notebook: false
    readonly property int columns: notebook ? 4 : 3
    readonly property int cellSpacing: notebook ? 34 : 15

    implicitWidth: notebook ? 780 : 320
    implicitHeight: notebook ? 540 : 620
    notchWidth: notebook ? 8 : 70
    notchHeight: notebook ? 8 : 6
    homeWidth: notebook ? 110 : 46
    homeHeight: notebook ? 8 : 14
    // The home screen keeps its grid whole; the lists give way before the screen scrolls.
    // The sell view and the contact sheet scroll rather than squeeze their fields.
    minimumScreenHeight: home.visible ? (notebook ? 330 : compact ? 262 : 300)
                         : sell.visible ? sell.implicitHeight + 2 * Theme.gap
                         : contactEdit.visible ? contactEdit.implicitHeight + 2 * Theme.gap : 210

    Item {
        id: home
        objectName: "homeView"
        anchors.fill: parent

        Label {
            objectName: "modelLabel"
            x: Theme.padding
            y: Theme.gap
            width: clock.x - x - Theme.gap
            color: Theme.quiet
            elide: Text.ElideRight
        }
        Label {
            id: clock
            objectName: "clockLabel"
            x: parent.width - width - Theme.padding
            y: Theme.gap
            font.weight: Font.DemiBold
        }
        Label {
            objectName: "myIdLabel"
            x: Theme.padding
            y: 30
            color: Theme.gold
            font.weight: Font.DemiBold
        }
        Grid {
            objectName: "appGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.compact ? 56 : 64
            columns: root.columns
            spacing: root.cellSpacing
            width: columns * 72 + (columns - 1) * spacing
            height: 2 * 80 + spacing

            PhoneApp { objectName: "appChat" }
            PhoneApp { objectName: "appLoc" }
            PhoneApp { objectName: "appHouses" }
            PhoneApp { objectName: "appContacts" }
            PhoneApp { objectName: "appMarket" }
            PhoneApp { objectName: "appPC" }
            PhoneApp { objectName: "appBank" }
            PhoneApp { objectName: "appMark" }
        }
        Paragraph {
            objectName: "homeHint"
            x: Theme.padding
            width: parent.width - 2 * Theme.padding
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.padding
            horizontalAlignment: Text.AlignHCenter
            color: Theme.hint
        }
    }

    ColumnLayout {
        objectName: "chatsView"
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 6
        visible: false

        Label { objectName: "chatsHint"; Layout.fillWidth: true; color: Theme.quiet; elide: Text.ElideRight }
        RowLayout {
            objectName: "idRow"
            Layout.fillWidth: true
            spacing: 6
            TextField { objectName: "idEdit"; Layout.fillWidth: true; Layout.minimumWidth: 60 }
            Button { objectName: "idButton"; Layout.minimumWidth: implicitWidth; padding: Theme.gap }
            Button { objectName: "groupModeButton"; Layout.minimumWidth: implicitWidth; padding: Theme.gap }
        }
        Label { objectName: "chatsMyId"; color: Theme.gold; font.pixelSize: Theme.fontSmall }
        List {
            objectName: "chatsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            emptyText: "Nenhuma conversa ainda. Busque um amigo pelo ID."
            row: PhoneChat {}
        }
    }

    ColumnLayout {
        objectName: "convView"
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 6
        visible: false

        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The bubbles, which the code sizes; a conversation holds what the server sent of it.
            ScrollArea {
                objectName: "messagesList"
                anchors.fill: parent
                anchors.margins: Theme.small
                spacing: Theme.small
            }
            EmptyNotice { objectName: "messagesEmpty"; text: "Nenhuma mensagem. Diga oi!"; visible: false }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            IconButton { objectName: "locButton"; text: "Enviar minha localizacao"; image: "/modules/game_phone/images/pin" }
            TextField { objectName: "msgEdit"; Layout.fillWidth: true; Layout.minimumWidth: 60; placeholderText: "Mensagem" }
            Button { objectName: "sendButton"; Layout.minimumWidth: implicitWidth; primary: true; padding: Theme.gap; text: "Enviar" }
        }
    }

    ColumnLayout {
        objectName: "membersView"
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 6
        visible: false

        Label { objectName: "membersInfo"; Layout.fillWidth: true; color: Theme.gold; elide: Text.ElideRight }
        Label { objectName: "memberHint"; Layout.fillWidth: true; color: Theme.quiet; elide: Text.ElideRight }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            TextField { objectName: "memberIdEdit"; Layout.fillWidth: true; Layout.minimumWidth: 60; placeholderText: "ID do jogador" }
            Button { objectName: "memberIdButton"; Layout.minimumWidth: implicitWidth; padding: Theme.gap; text: "Adicionar" }
        }
        List {
            objectName: "membersList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            emptyText: "O grupo nao tem membros."
            row: PhoneMember {}
        }
        Row {
            id: groupButtons
            Layout.fillWidth: true
            spacing: Theme.small
            Button {
                objectName: "leaveGroupButton"
                width: deleteGroup.visible ? Math.floor((groupButtons.width - groupButtons.spacing) / 2) : groupButtons.width
                danger: true
                text: "Sair do grupo"
            }
            Button {
                id: deleteGroup
                objectName: "deleteGroupButton"
                width: Math.floor((groupButtons.width - groupButtons.spacing) / 2)
                danger: true
                text: "Apagar grupo"
            }
        }
    }

    ColumnLayout {
        objectName: "marketView"
        anchors.fill: parent
        anchors.margins: root.compact ? 4 : Theme.gap
        spacing: root.compact ? 3 : 6
        visible: false

        Label { objectName: "balanceLabel"; Layout.fillWidth: true; color: Theme.gold; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            TextField { objectName: "searchEdit"; Layout.fillWidth: true; Layout.minimumWidth: 60; placeholderText: "Nome do item ou pokemon" }
            Button { objectName: "searchButton"; Layout.minimumWidth: implicitWidth; padding: Theme.gap; text: "Buscar" }
        }
        PhoneFilterBar { Layout.fillWidth: true; flowName: "filterGrid"; compact: root.compact }
        List {
            objectName: "marketList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            emptyText: "Nenhum anuncio encontrado."
            row: PhoneOffer { compact: root.compact }
        }
        PhonePager { Layout.fillWidth: true; prevName: "prevPage"; labelName: "pageLabel"; nextName: "nextPage" }
    }

    ColumnLayout {
        id: sell
        objectName: "sellView"
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 6
        visible: false

        PhoneFilterBar { Layout.fillWidth: true; flowName: "sellCats"; compact: root.compact }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            TextField { objectName: "sellSearch"; Layout.fillWidth: true; Layout.minimumWidth: 60; placeholderText: "Buscar nesta aba" }
            Button { objectName: "sellSearchButton"; Layout.minimumWidth: implicitWidth; padding: Theme.gap; text: "Buscar" }
        }
        Label { objectName: "sellHint"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
        List {
            objectName: "sellList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 60
            row: PhoneSellRow {}
        }
        PhonePager { Layout.fillWidth: true; prevName: "sellPrev"; labelName: "sellPageLabel"; nextName: "sellNext" }
        // What is picked, for how much, how many and in what.
        Well {
            Layout.fillWidth: true
            implicitHeight: sellPanel.implicitHeight + 2 * Theme.gap

            ColumnLayout {
                id: sellPanel
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
                spacing: 6

                Label { objectName: "sellSelected"; Layout.fillWidth: true; font.weight: Font.DemiBold; elide: Text.ElideRight }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Label { text: "Preco"; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
                    TextField { objectName: "sellPrice"; Layout.fillWidth: true; Layout.minimumWidth: 50; placeholderText: "0" }
                    Label { text: "Qtd"; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
                    TextField { objectName: "sellCount"; Layout.preferredWidth: 56 }
                    Button { objectName: "sellCurrency"; padding: Theme.gap; Layout.preferredWidth: 84 }
                }
                Button { objectName: "sellButton"; Layout.fillWidth: true; primary: true; text: "Anunciar" }
            }
        }
    }

    ColumnLayout {
        objectName: "housesView"
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 6
        visible: false

        Paragraph { objectName: "housesInfo"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
        TextField { objectName: "houseSearch"; Layout.fillWidth: true; placeholderText: "Nome, cidade ou numero"; Ui.tooltip: "Buscar por nome ou cidade" }
        List {
            objectName: "housesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            emptyText: "Nenhuma casa livre no momento."
            row: PhoneHouse {}
        }
    }

    ColumnLayout {
        objectName: "contactsView"
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 6
        visible: false

        // Anchored rather than laid out, so that the button keeps its whole caption however the view is first sized.
        Item {
            Layout.fillWidth: true
            implicitHeight: newContact.implicitHeight
            Label {
                objectName: "contactsInfo"
                anchors.left: parent.left
                anchors.right: newContact.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.gold
                elide: Text.ElideRight
            }
            Button { id: newContact; objectName: "newContactButton"; anchors.right: parent.right; primary: true; padding: Theme.gap; text: "+ Novo" }
        }
        TextField { objectName: "contactSearch"; Layout.fillWidth: true; placeholderText: "Buscar por nome, ID ou nota" }
        List {
            objectName: "contactsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            emptyText: "Agenda vazia. Toque em + Novo."
            row: PhoneContact {}
        }
    }

    ColumnLayout {
        id: contactEdit
        objectName: "contactEditView"
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 6
        visible: false

        Label { objectName: "newIdHint"; Layout.fillWidth: true; color: Theme.quiet; text: "Buscar jogador pelo ID:" }
        // Anchored rather than laid out: the row is hidden while its button's text is first measured.
        Item {
            objectName: "newIdRow"
            Layout.fillWidth: true
            implicitHeight: Math.max(newId.implicitHeight, newIdButton.implicitHeight)

            TextField {
                id: newId
                objectName: "newIdEdit"
                anchors.left: parent.left
                anchors.right: newIdButton.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: "ID do jogador"
            }
            Button {
                id: newIdButton
                objectName: "newIdButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                padding: Theme.gap
                text: "Buscar"
            }
        }
        RowLayout {
            objectName: "editHead"
            Layout.fillWidth: true
            spacing: Theme.gap
            PhoneAvatar { objectName: "editAvatar" }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label { objectName: "editRealName"; Layout.fillWidth: true; font.weight: Font.DemiBold; elide: Text.ElideRight }
                Label { objectName: "editInfo"; Layout.fillWidth: true; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
            }
        }
        Label { objectName: "aliasHint"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall; text: "Apelido (so voce ve):" }
        TextField { objectName: "aliasEdit"; Layout.fillWidth: true; placeholderText: "Apelido" }
        Label { objectName: "noteHint"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall; text: "Nota:" }
        TextField { objectName: "noteEdit"; Layout.fillWidth: true; placeholderText: "Ex.: troca shiny, amigo da guild" }
        Button { objectName: "favButton"; Layout.fillWidth: true }
        Button { objectName: "saveContactButton"; Layout.fillWidth: true; primary: true }
        RowLayout {
            objectName: "contactActions"
            Layout.fillWidth: true
            spacing: 6
            Button { objectName: "msgContactButton"; Layout.fillWidth: true; text: "Mensagem" }
            Button { objectName: "locContactButton"; Layout.fillWidth: true; text: "Enviar local" }
        }
        Item { Layout.fillHeight: true }
        Button { objectName: "deleteContactButton"; Layout.fillWidth: true; danger: true; text: "Apagar contato" }
    }

    overlay: [
        Rectangle {
            objectName: "lookupCard"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.gap, 300)
            height: lookup.implicitHeight + 2 * Theme.padding
            radius: Theme.radius + 2
            color: Theme.panel
            border.color: root.accent
            border.width: 2
            visible: false
            Ui.solid: true

            ColumnLayout {
                id: lookup
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * Theme.padding
                spacing: Theme.gap

                Heading { objectName: "cardTitle"; Layout.fillWidth: true; font.pixelSize: Theme.fontNormal; horizontalAlignment: Text.AlignHCenter }
                RowLayout {
                    spacing: Theme.gap
                    PhoneAvatar { objectName: "cardAvatar" }
                    ColumnLayout {
                        spacing: 2
                        Label { objectName: "cardName"; Layout.fillWidth: true; font.weight: Font.DemiBold; elide: Text.ElideRight }
                        Label { objectName: "cardInfo"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
                    }
                }
                Button { objectName: "cardMain"; Layout.fillWidth: true; primary: true }
                Button { objectName: "cardChat"; Layout.fillWidth: true; text: "Conversar" }
                Button { objectName: "cardCancel"; Layout.fillWidth: true; text: "Cancelar" }
            }
        },
        Rectangle {
            objectName: "optionsCard"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.gap, 300)
            height: options.implicitHeight + 2 * Theme.padding
            radius: Theme.radius + 2
            color: Theme.panel
            border.color: root.accent
            border.width: 2
            visible: false
            Ui.solid: true

            Column {
                id: options
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * Theme.padding
                spacing: Theme.gap

                Heading { objectName: "optionsTitle"; width: parent.width; font.pixelSize: Theme.fontNormal; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
                PhoneOption { objectName: "option1" }
                PhoneOption { objectName: "option2" }
                PhoneOption { objectName: "option3" }
                Button { objectName: "optionsCancel"; width: parent.width; text: "Cancelar" }
            }
        }
    ]
}
