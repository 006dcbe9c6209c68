#!/usr/bin/env bash
# The file managers' ways to Sorabun, run as each file manager runs them,
# with a stand-in sorabun on PATH that writes down what it was given:
#  - GNOME Files' script, started in the folder shown with the chosen names;
#  - the Thunar action's adder, on each list a person may already have;
#  - Dolphin's service menu: each action it names exists and runs sorabun.
# Usage: check-file-managers.sh PACKAGING_DIR
set -euo pipefail
here=$(cd "$1/file-managers" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL $*" >&2; failed=1; }

mkdir -p "$work/bin"
cat > "$work/bin/sorabun" << 'STANDIN'
#!/bin/sh
printf '%s\0' "$@" > "$SORABUN_ARGS"
STANDIN
chmod +x "$work/bin/sorabun"
export SORABUN_ARGS=$work/args
# The arguments the stand-in was given, one a line, NUL-free.
given() { tr '\0' '\n' < "$SORABUN_ARGS"; }

folder=$work/写真
mkdir -p "$folder"
nautilus_script()  # LABEL URI EXPECTED NAME...
{
    local label=$1 uri=$2 expected=$3
    shift 3
    rm -f "$SORABUN_ARGS"
    (cd "$folder" && PATH=$work/bin:$PATH NAUTILUS_SCRIPT_CURRENT_URI=$uri "$here/nautilus-script" "$@") \
        || { fail "nautilus script, $label: exit status $?"; return; }
    [[ $(given) == "$expected" ]] || fail "nautilus script, $label: gave [$(given)], expected [$expected]"
}
nautilus_script "files, one named like an option" "file://$folder" "$folder/a b.jpg"$'\n'"$folder/-v.jpg" \
    "a b.jpg" "-v.jpg"
nautilus_script "a folder inside" "file://$folder" "$folder/夏" 夏
nautilus_script "a name with a line break" "file://$folder" "$folder/a"$'\n'"b.jpg" $'a\nb.jpg'
nautilus_script "an absolute path, from the desktop" "file://$folder" "/tmp/x.jpg" /tmp/x.jpg
nautilus_script "nothing chosen: the folder shown" "file://$folder" "$folder"
nautilus_script "nothing chosen in a remote folder: no path" "sftp://host/photos" ""

# uca.xml's action names, in order, and the command of ours; or "broken".
read_list()
{
    /usr/bin/python3 - "$1" << 'PY'
import sys
import xml.etree.ElementTree as ET
try:
    root = ET.parse(sys.argv[1]).getroot()
except ET.ParseError as error:
    print(f"broken: {error}")
    sys.exit()
for action in root.findall("action"):
    line = action.findtext("name")
    if action.findtext("unique-id") == "sorabun-rename":
        kinds = [tag for tag in ("directories", "image-files", "video-files", "other-files")
                 if action.find(tag) is not None]
        line += f" [{action.findtext('command')}; {' '.join(kinds)}]"
    print(line)
PY
}

ours='Sorabun で名前を変更 [sorabun %F; directories image-files video-files other-files]'
terminal=$'<action>\n\t<name>Open Terminal Here</name>\n\t<unique-id>1-1</unique-id>\n\t<command>exo-open %f</command>\n</action>'
search=$'<action>\n\t<name>検索</name>\n\t<unique-id>1-2</unique-id>\n\t<command>catfish %f</command>\n</action>'
declaration='<?xml version="1.0" encoding="UTF-8"?>'

thunar_adder()  # LABEL SYSTEM_LIST PERSONS_LIST EXPECTED_STATUS EXPECTED_NAMES ("-": no such file)
{
    local label=$1 system=$2 own=$3 status=$4 expected=$5
    local root=$work/thunar-$RANDOM
    mkdir -p "$root/home" "$root/etc/Thunar"
    local list=$root/home/.config/Thunar/uca.xml
    [[ $system == - ]] || printf '%s\n' "$system" > "$root/etc/Thunar/uca.xml"
    if [[ $own != - ]]; then
        mkdir -p "$(dirname "$list")"
        printf '%s\n' "$own" > "$list"
        chmod 600 "$list"
    fi
    local before
    before=$(cat "$list" 2> /dev/null || true)
    local actual=0
    env -u XDG_CONFIG_HOME HOME="$root/home" XDG_CONFIG_DIRS="$root/etc" "$here/add-thunar-action" > "$root/said" 2>&1 \
        || actual=$?
    [[ $actual == "$status" ]] || { fail "thunar, $label: exit status $actual, expected $status: $(cat "$root/said")"; return; }
    if [[ $status != 0 ]]; then
        [[ $(cat "$list" 2> /dev/null || true) == "$before" ]] || fail "thunar, $label: the list changed though refused"
        return
    fi
    [[ $(read_list "$list") == "$expected" ]] || fail "thunar, $label: the list holds [$(read_list "$list")], expected [$expected]"
    [[ $own == - ]] || [[ $(stat -c %a "$list") == 600 ]] || fail "thunar, $label: the list's permissions became $(stat -c %a "$list")"
    [[ $system == - ]] || [[ $(cat "$root/etc/Thunar/uca.xml") == "$system" ]] || fail "thunar, $label: the system's list changed"
    # Once there, a second run leaves the list as it is.
    local after
    after=$(cat "$list")
    env -u XDG_CONFIG_HOME HOME="$root/home" XDG_CONFIG_DIRS="$root/etc" "$here/add-thunar-action" > /dev/null \
        || fail "thunar, $label: the second run failed"
    [[ $(cat "$list") == "$after" ]] || fail "thunar, $label: the second run changed the list"
}
thunar_adder "no list anywhere" - - 0 "$ours"
thunar_adder "the system's list only: it is kept" "$declaration"$'\n<actions>\n'"$terminal"$'\n</actions>' - 0 \
    "Open Terminal Here"$'\n'"$ours"
thunar_adder "the person's own list, over the system's" "$declaration"$'\n<actions>\n'"$terminal"$'\n</actions>' \
    "$declaration"$'\n<actions>\n'"$terminal"$'\n'"$search"$'\n</actions>' 0 \
    "Open Terminal Here"$'\n'"検索"$'\n'"$ours"
thunar_adder "the closing tag on an action's line" - \
    "$declaration"$'\n<actions>\n'"$terminal</actions>" 0 "Open Terminal Here"$'\n'"$ours"
thunar_adder "an empty list written as one tag" - "$declaration"$'\n<actions/>' 0 "$ours"
thunar_adder "not a list: refused, nothing changed" - "not xml at all" 1 ""

# Dolphin shows each action the service menu names, from its own group.
/usr/bin/python3 - "$here/dolphin-service-menu.desktop" << 'PY' || fail "dolphin service menu"
import configparser
import sys
menu = configparser.ConfigParser(interpolation=None, strict=True)
menu.optionxform = str
menu.read(sys.argv[1], encoding="utf-8")
entry = menu["Desktop Entry"]
assert entry["Type"] == "Service", entry["Type"]
kinds = set(filter(None, entry["MimeType"].split(";")))
assert {"all/allfiles", "inode/directory"} <= kinds, f"files and folders, not only {kinds}"
for name in filter(None, entry["Actions"].split(";")):
    action = menu[f"Desktop Action {name}"]
    assert action["Name"] == "Sorabun で名前を変更", action["Name"]
    assert action["Exec"].split()[0] == "sorabun" and "%F" in action["Exec"].split(), action["Exec"]
PY

[[ $failed == 0 ]] || exit 1
echo "file managers: OK"
