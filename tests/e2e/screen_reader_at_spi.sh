#!/bin/bash
# What a screen reader is told, read through AT-SPI on a private session bus
# as Orca reads it:
#  - the main window's and the rename dialog's trees: every control with its
#    role and name, the controls a group box frames inside it, the file list
#    named "ファイルリスト";
#  - a rename dialog, as it opens: the file it renames, as its description
#    when it becomes active, and each control's name told once;
#  - one rename: the only entry selected is the next one (the renamed entry
#    may be told it is no longer selected), and no other entry takes the focus.
source "$(dirname "$0")/lib.sh" "$@"

AT_SPI=$(dirname "$0")/at_spi.py
for tool in dbus-daemon dbus-send; do
    command -v "$tool" > /dev/null || fail "$tool is not installed"
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null || fail "python3-pyatspi is not installed"

folder=$E2E_TMP/files
mkdir -p "$folder" || fail "cannot make $folder"
for name in a b c; do
    e2e_write "$folder/$name.txt" "$name"
done

e2e_start_session
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 < /dev/null 2> "$E2E_LOG_DIR/dbus.log") ||
    fail "the session bus did not start (see $E2E_LOG_DIR/dbus.log)"
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<< "$bus")
# The bus daemon leads a session of its own; the accessibility bus and its
# registry, which it starts, end with it.
e2e_remember_session "$(sed -n 2p <<< "$bus")"
# The accessibility bus, up before the program asks for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress > /dev/null ||
    fail "the accessibility bus did not start"
at_spi() { timeout 20 /usr/bin/python3 "$AT_SPI" "$@"; }

# What the windows say as they open, listened to from before the program
# starts, so that no listener is still on its way to it when a dialog opens.
opening=$E2E_TMP/opening
stop_opening=$E2E_TMP/stop-opening
opening_recorder_ended() { ! kill -0 "$opening_recorder" 2> /dev/null; }
/usr/bin/python3 "$AT_SPI" windows "$opening" "$stop_opening" 2> "$E2E_LOG_DIR/at_spi_opening.log" &
opening_recorder=$!
e2e_remember_pid "$opening_recorder"
e2e_poll 10 grep -qx ready "$opening" || fail "the AT-SPI window recorder did not start within 10 s"

E2E_APP_COMMAND=(env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$SORABUN")
e2e_start_app

# Fails unless the tree of the window titled $1 is $2.
expect_tree()
{
    local actual
    actual=$(at_spi tree "$1" 2> "$E2E_LOG_DIR/at_spi.log") || fail "AT-SPI gave no tree for '$1' (see $E2E_LOG_DIR/at_spi.log)"
    [[ $actual == "$2" ]] || fail "the tree of '$1' differs:"$'\n'"$(diff <(echo "$2") <(echo "$actual"))"
}

expect_tree Sorabun "$(cat << 'EOF'
dialog: Sorabun
  menu bar: 
    menu item: ファイル(F)
      popup menu: 
        menu item: ファイルを選択して追加(A)
        menu item: 現在のディレクトリから全ファイルを追加(D)
        separator: 
        menu item: 閉じる(X)
    menu item: 編集(E)
      popup menu: 
        menu item: 元に戻す(U)	Ctrl+Z
        menu item: やり直し(R)	Ctrl+Y
    menu item: 表示(V)
      popup menu: 
        menu item: プレビュー(P)	F3
        separator: 
        menu item: 撮影日時順に並べ替え(S)
        separator: 
        menu item: 関連ファイルも一緒に変更(G)
    menu item: ヘルプ(H)
      popup menu: 
        menu item: バージョン情報(V)
  filler: 
    panel: ファイル名変更オプション
      panel: 拡張子(A)
        text: 拡張子(A)
        radio button: 変更しない
        radio button: 統一
        radio button: なし
      check box: 自動連番
      push button: TimeSort
    panel: ファイルの追加
      push button: ファイルを選択して追加
      text: 現在のディレクトリ
      push button: ディレクトリ中の全ファイルを追加
      push button: クリアー
      label: ファイルリストのクリアー
      label: 現在のディレクトリ
      push button: 参照
    list: ファイルリスト
    push button: ファイル名変更(R)
    push button: 変更終了(X)
    label: ファイル名変更ユーティリティー  Sorabun !
EOF
)"

e2e_keys Tab Tab Tab Tab Tab   # the directory field
e2e_type_and_scan "$folder"    # a.txt selected

e2e_open_rename_dialog a.txt
e2e_poll 5 grep -qxF 'activate リネームするぞっ！ | a.txt' "$opening" ||
    fail "the rename dialog became active without telling its file a.txt: [$(grep '^activate' "$opening" | paste -sd ';')]"
touch "$stop_opening"
e2e_poll 5 opening_recorder_ended || kill "$opening_recorder" 2> /dev/null
cp "$opening" "$E2E_LOG_DIR/opening.txt"
named=$(grep '^named リネームするぞっ！ | ' "$opening")
[[ -n $named ]] || fail "no control of the rename dialog was told its name"
twice=$(sort <<< "$named" | uniq -d)
[[ -z $twice ]] || fail "controls of the rename dialog were told their names more than once: [${twice//$'\n'/; }]"

expect_tree リネームするぞっ！ "$(cat << 'EOF'
dialog: リネームするぞっ！
  filler: 
    panel: 拡張子(X)
      radio button: なし
      radio button: 変更しない
      radio button: 統一
      text: 拡張子(X)
    text: 入力ファイル名
    push button: 変更！(R)
    push button: やめとく(E)
    push button: 古いファイル名を再入力(A)
    text: 古いファイル名
    text: 新しいファイル名
    check box: 自動連番
    label: ファイル名を変更します。新しいファイル名を入力してＯＫボタンを押してください。
    label: 古いファイル名
    label: 入力ファイル名
    label: 新しいファイル名
EOF
)"

events=$E2E_TMP/events
stop=$E2E_TMP/stop-events
recorder_ended() { ! kill -0 "$recorder" 2> /dev/null; }
e2e_type x
/usr/bin/python3 "$AT_SPI" events "$events" "$stop" 2> "$E2E_LOG_DIR/at_spi_events.log" &
recorder=$!
e2e_remember_pid "$recorder"
e2e_poll 10 grep -qx ready "$events" || fail "the AT-SPI event recorder did not start within 10 s"
e2e_confirm_rename a.txt
e2e_poll 5 grep -q '^selected 1 ' "$events" || fail "no entry was announced selected within 5 s of the rename"
# Whatever else the rename sends arrives within milliseconds of the first.
sleep 1
touch "$stop"
e2e_poll 5 recorder_ended || kill "$recorder" 2> /dev/null
cp "$events" "$E2E_LOG_DIR/events.txt"

said=$(grep -v '^ready$' "$events")
selected=$(grep '^selected 1 ' <<< "$said")
[[ $selected == "selected 1 b.txt 1" ]] ||
    fail "one rename announced these selections, not just b.txt's: [${selected//$'\n'/; }]"
# Besides: the renamed entry no longer selected, and the focus on b.txt.
others=$(grep -v -e '^selected 1 b\.txt 1$' -e '^selected 0 x\.txt 0$' -e '^focus 1 b\.txt 1$' <<< "$said")
[[ -z $others ]] || fail "one rename also announced: [${others//$'\n'/; }]"
e2e_expect_folder "$folder" $'b.txt\nc.txt\nx.txt'

e2e_keys Escape
e2e_expect_exit 5
echo "PASS $E2E_NAME"
