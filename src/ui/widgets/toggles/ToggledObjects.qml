import QtQuick

// Shows some items and hides others at every tap of its `target` toggle, whichever way that went.
Connections {
    property list<Item> activate
    property list<Item> deactivate

    function onClicked() {
        for (let i = 0; i < activate.length; ++i)
            activate[i].visible = true
        for (let i = 0; i < deactivate.length; ++i)
            deactivate[i].visible = false
    }
}
