import QtQuick
import Velmo

TextField {
    image: "/images/ui/search"
    placeholderText: "Buscar..."
}
