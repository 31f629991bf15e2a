#!/usr/bin/env bash
# The installed suite, used as a desktop uses it: `cmake --install` into a
# temporary prefix, then the programs run from another folder, the menu
# entries validated, board files typed and opened by the designer's entry,
# and a board file's thumbnail drawn through the thumbnailer entry.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/usr"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

blank="$prefix/share/kor/blanks/Shortboard 6'0.KVB"
for file in bin/KOR98 bin/ember98 bin/webconv98 bin/kor bin/kor-print \
  "share/kor/blanks/Shortboard 6'0.KVB" "share/kor/Rail Libraries/surfboard rails.lib" \
  share/kor/Textures/kor.ttt share/kor/help/index.html share/man/man1/kor.1.gz \
  share/icons/hicolor/scalable/apps/kor98.svg share/icons/hicolor/scalable/apps/ember98.svg \
  share/icons/hicolor/scalable/apps/webconv98.svg; do
  [ -e "$prefix/$file" ] || fail "the install has no $file"
done

for entry in "$prefix"/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "$(basename "$entry") is not a valid desktop entry"
done

# A desktop that knows only this prefix (and the system's own types).
home="$tmp/home"
mkdir -p "$home" "$tmp/work"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export PATH="$prefix/bin:$PATH"
update-mime-database "$prefix/share/mime" >/dev/null 2>&1
update-desktop-database "$prefix/share/applications"

cd "$tmp/work"
for name in "My board.KV5" "blank.kvb" "old.KV4" "no extension"; do
  cp "$blank" "$name"
  type="$(xdg-mime query filetype "$name")"
  [ "$type" = "application/x-kor-board" ] || fail "$name is typed $type"
done
default="$(xdg-mime query default application/x-kor-board)"
[ "$default" = "kor98.desktop" ] || fail "board files open with '$default'"

# The thumbnailer entry's own command line, as a desktop's file manager runs it.
exec_line="$(sed -n 's/^Exec=//p' "$prefix/share/thumbnailers/kor.thumbnailer")"
command="${exec_line//%i/\"$tmp/work/My board.KV5\"}"
command="${command//%o/\"$tmp/work/thumb.png\"}"
command="${command//%s/128}"
eval "$command" 2>/dev/null || fail "the thumbnailer failed: $command"
file "thumb.png" | grep -q "PNG image data, 128 x" || fail "the thumbnail is $(file thumb.png)"
printf 'not a board' >junk.KV5
if eval "${command//My board.KV5/junk.KV5}" 2>/dev/null; then fail "a junk file got a thumbnail"; fi

# The installed tools from another folder.
kor info "$blank" | grep -q "Shortboard" || fail "the installed kor cannot read the blank"
kor-print draw "$blank" --plan plan.png 2>/dev/null || fail "the installed kor-print cannot draw"

# The installed designer from another folder opens the blank with no message.
# Its main window's title names the board; any other window of its own (a
# message box) means something went wrong.
cat >"$tmp/designer.sh" <<'SCRIPT'
titles() { xwininfo -root -tree | grep -F '("KOR98" ' | sed -E 's/^ *0x[0-9a-f]+ "(.*)": \(.*/\1/'; }
KOR98 "$1" &
designer=$!
for _ in $(seq 1 60); do
  sleep 0.5
  if titles | grep -qF "K.O.R. Designer '98' -[Shortboard 6'0"; then break; fi
done
sleep 2
shown="$(titles)"
kill "$designer" 2>/dev/null || { echo "the designer ended early"; exit 1; }
grep -qF "K.O.R. Designer '98' -[Shortboard 6'0" <<<"$shown" || { echo "windows: $shown"; exit 1; }
if grep -vF "K.O.R. Designer '98'" <<<"$shown"; then echo "a message was shown"; exit 1; fi
SCRIPT
xvfb-run -a -s "-screen 0 1600x1000x24" bash "$tmp/designer.sh" "$blank" ||
  fail "the installed designer did not open the blank on its own"
echo "install test passed"
