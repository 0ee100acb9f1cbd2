import QtQuick
import Velmo

// They lie over the console's panel, in place of its own small buttons.
Item {
    objectName: "velmoChatBotoes"
    anchors { fill: parent; margins: 3 }

    Row {
        anchors.right: parent.right
        spacing: 3

        VelmoImgBotao { objectName: "velmoChatOcultar"; width: 40; height: 28; icon: "chat_ocultar"; text: "Ocultar o chat" }

        VelmoImgBotao {
            objectName: "velmoChatAbrir"
            width: 52
            height: 28
            icon: Ui.isOn ? "chat_fechar" : "chat_abrir"
            text: Ui.isOn ? "Diminuir o chat" : "Aumentar o chat"
        }
    }

    VelmoImgBotao { objectName: "velmoChatCanal"; anchors.bottom: parent.bottom; icon: "chat_canal"; text: "Canais" }

    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: 3

        VelmoImgBotao { objectName: "velmoChatTeclado"; icon: Ui.isOn ? "chat_teclado_on" : "chat_teclado"; text: "Teclado" }
        VelmoImgBotao { objectName: "velmoChatEnviar"; width: 48; icon: "chat_enviar"; text: "Enviar" }
    }
}
