#!/usr/bin/env bash
# Runs qmllint over the QML modules of a finished build:  tools/lint_qml.sh build [Module...]
set -euo pipefail
modules=$1/qml/Lumora
shift

# Each module is read as the build lays it out; its qmldir leaves out the copies of views that were since removed.
# WebBrowser.qml is left out: qmllint rejects the type descriptions that Qt 6.4 ships for its browser.
for module in ${*:-$(ls "$modules")}; do
    grep -o '[^ ]*\.qml$' "$modules/$module/qmldir" | sort -u | sed '/WebBrowser.qml/d' | sed "s|^|$modules/$module/|"
done | xargs -P "$(nproc)" -n 20 /usr/lib/qt6/bin/qmllint --deferred-property-id disable -I "$modules/.."
