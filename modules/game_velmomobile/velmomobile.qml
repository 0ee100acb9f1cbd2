import QtQuick
import Velmo

// It keeps to the top and to the two columns beside the chat, and lets all other touches through.
Item {
    id: root
    objectName: "velmomobile"

    property bool online: false
    // A big window is on the screen, and only the button that closes it shows.
    property bool aside: false
    property bool fullMap: false
    // The big window, and where its own close button lies from its corner.
    property Item closeWindow: null
    property var closeOffset: null
    readonly property var closeAt: closeWindow && closeWindow.parent && closeOffset
                                   ? mapFromItem(closeWindow.parent, closeWindow.x + closeOffset.x, closeWindow.y + closeOffset.y)
                                   : null
    property bool drawerOpen: false
    // The open drawer's width, and where the shortcuts beside it begin.
    property int drawerWidth: 0
    property int drawerShortcutsTop: 60
    property bool drawerShortcutsBeside: true
    // Windows opened behind the closed drawer.
    property int drawerWaiting: 0
    property bool chatHidden: false
    // A window lies where the hidden chat's button and lines stand.
    property bool chatCovered: false
    property bool locked: false
    readonly property bool active: online && !aside
    readonly property bool roomy: width >= 760 && height >= 390
    readonly property int chatWidth: Math.max(380, Math.min(Math.floor(width / 2), width - 500))

    component StripButton: VelmoImgBotao {
        width: root.roomy ? 54 : 50
        height: 48
    }

    component Shortcut: VelmoImgBotao {
        width: root.roomy ? 44 : 40
        height: 34
    }

    anchors.fill: parent

    PlayerCard {
        objectName: "cartao"
        x: Theme.small
        y: Theme.small
        width: Math.min(220, strip.x - 2 * x)
        visible: root.active
    }

    Keypad {
        objectName: "keypad"
        x: root.roomy ? 28 : Theme.small
        y: root.height - height - 6
        width: 122
        visible: root.active
    }

    MapPanel {
        id: map
        objectName: "miniMapa"
        x: root.width - width - Theme.small
        y: 58
        width: shortcuts.width
        height: root.roomy ? 100 : 96
        visible: root.active && !root.drawerOpen
    }

    Grid {
        id: shortcuts
        objectName: "atalhos"
        // The open drawer takes the minimap's place; they stand beside it, at its left edge.
        readonly property bool beside: root.drawerOpen && root.drawerShortcutsBeside
        x: beside ? root.width - root.drawerWidth - width - 4 : map.x
        y: root.drawerOpen ? root.drawerShortcutsTop : map.y + map.height + 3
        columns: 3
        spacing: Theme.tiny
        visible: root.active

        Shortcut { objectName: "npcHi"; icon: "ic_oi"; text: "Oi" }
        Shortcut { objectName: "vooSubir"; icon: "ic_subir"; text: "Subir" }
        Shortcut { objectName: "montaria"; icon: "ic_ordem"; text: "Ordem" }
        Shortcut { objectName: "npcTrade"; icon: "ic_trade"; text: "Trade" }
        Shortcut { objectName: "vooDescer"; icon: "ic_descer"; text: "Descer" }
        Shortcut { objectName: "loot"; icon: "ic_loot"; text: "Loot" }
    }

    Item {
        id: actions
        objectName: "acoes"
        width: root.roomy ? 140 : 104
        height: root.roomy ? 130 : 116
        visible: map.visible

        RoundButton {
            objectName: "trocar"
            anchors.right: parent.right
            width: root.roomy ? 52 : 48
            icon: "trocar"
            text: "Trocar"
        }

        RoundButton {
            objectName: "usar"
            y: root.roomy ? 34 : 6
            width: root.roomy ? 58 : 50
            icon: Ui.isOn ? "usar_ativo" : "usar"
            text: "Usar"
        }

        RoundButton {
            objectName: "atacar"
            anchors { right: parent.right; bottom: parent.bottom }
            width: root.roomy ? 76 : 64
            icon: "atacar"
            text: "Atacar"
        }

        VelmoImgBotao {
            objectName: "mover"
            x: root.roomy ? 24 : Theme.small
            anchors.bottom: parent.bottom
            width: 30
            height: 30
            radius: 15
            icon: "ic_mover"
            text: "Arraste para mover os botoes"
            visible: !root.locked
            Ui.moves: actions
        }
    }

    Column {
        objectName: "chatFlutuante"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: showChat.top; bottomMargin: Theme.small }
        width: root.chatWidth
        visible: showChat.visible
    }

    VelmoImgBotao {
        id: showChat
        objectName: "chatMostrar"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.small }
        width: 64
        icon: "chat_mostrar"
        text: "Chat"
        visible: root.active && root.chatHidden && !root.chatCovered
    }

    PhoneMenu {
        id: menu
        objectName: "menuCelular"
        anchors { fill: parent; margins: Theme.tiny; topMargin: 58 }
        visible: false
    }

    Row {
        id: strip
        objectName: "topo"
        anchors.right: parent.right
        height: 56
        padding: Theme.small
        spacing: 3
        visible: root.active

        StripButton { objectName: "btnSair"; icon: "ic_sair"; text: "Sair" }
        StripButton { objectName: "btnOpcoes"; icon: "ic_opcoes"; text: "Opcoes" }
        StripButton { objectName: "btnSom"; property bool muted; icon: muted ? "ic_mudo" : "ic_som"; text: "Som" }
        StripButton { objectName: "btnTrava"; icon: root.locked ? "ic_trava" : "ic_destrava"; text: "Trava" }
        StripButton {
            objectName: "btnMochila"
            icon: "ic_mochila"
            text: "Mochila"
            Ui.isOn: root.drawerOpen

            Badge {
                objectName: "mochilaAviso"
                x: parent.width - width - 2
                y: 2
                color: Theme.failure
                text: root.drawerWaiting
                visible: root.drawerWaiting > 0
            }
        }
        StripButton { objectName: "btnPokemon"; icon: "ic_pokemon"; text: "Pokemon" }
        StripButton { objectName: "btnMenu"; icon: "ic_menu"; text: "Menu"; Ui.isOn: menu.visible }
        StripButton { objectName: "btnFechar"; image: "/images/ui/close"; text: "Fechar"; enabled: root.drawerOpen || menu.visible }
    }

    RoundButton {
        objectName: "fecharJanela"
        // It lies over the big window's own close button when it has one; the full map has its own buttons
        // in the corner.
        x: root.closeAt ? Math.max(0, Math.min(root.width - width, Math.round(root.closeAt.x - width / 2)))
                        : root.width - width - (root.fullMap ? 42 : 1)
        y: root.closeAt ? Math.max(0, Math.round(root.closeAt.y - height / 2)) : 1
        width: root.closeAt ? 34 : 40
        icon: "fechar_janela"
        visible: root.online && root.aside
        Ui.tooltip: "Fechar"
    }
}
