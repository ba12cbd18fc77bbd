#!/bin/sh
# The save tool at its edges: every refusal is a message and exit 1, never an abort; nulls and
# non-finite volumes survive dump and write byte for byte.
# usage: save_tool_edges.sh TRAILFANG_SAVE
tool=$1
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
failures=0

# expect_refusal NAME TEXT-IN-MESSAGE COMMAND...
expect_refusal() {
  name=$1 text=$2
  shift 2
  "$@" > "$d/out" 2> "$d/err"
  rc=$?
  if [ "$rc" -ne 1 ] || ! grep -q "trailfang-save: .*$text" "$d/err"; then
    echo "FAIL $name: exit $rc, message: $(head -c 300 "$d/err")"
    failures=$((failures + 1))
  fi
}

# expect_round_trip NAME JSON-FILE: write, dump, write again gives the same bytes.
expect_round_trip() {
  name=$1
  if ! "$tool" write "$2" "$d/r1.dat" 2> "$d/err" || ! "$tool" dump "$d/r1.dat" > "$d/r1.json" 2>> "$d/err" ||
    ! "$tool" write "$d/r1.json" "$d/r2.dat" 2>> "$d/err" || ! cmp -s "$d/r1.dat" "$d/r2.dat"; then
    echo "FAIL $name: $(head -c 300 "$d/err")"
    failures=$((failures + 1))
  fi
}

"$tool" new "$d/new.dat" && "$tool" dump "$d/new.dat" > "$d/new.json" || exit 1

# replaced MEMBER VALUE-FILE OUT: the new profile's JSON with one member's value taken from a file.
replaced() {
  awk -v key="\"$1\":" -v file="$2" '
    index($0, key) == 3 { getline v < file; comma = ($0 ~ /,$/) ? "," : ""; print "  " key " " v comma; next }
    { print }' "$d/new.json" > "$3"
}

seq -s, 0 69999 | sed 's/^/[/; s/$/]/' > "$d/many"
replaced itemsOwned "$d/many" "$d/many.json"
expect_refusal "a list of 70000 items" "more than 65536 items" "$tool" write "$d/many.json" "$d/x.dat"
head -c 17000000 /dev/zero | tr '\0' 'a' | sed 's/^/"/; s/$/"/' > "$d/long"
replaced playername "$d/long" "$d/long.json"
expect_refusal "17 MB of text" "bytes of text" "$tool" write "$d/long.json" "$d/x.dat"

mkdir "$d/folder"
expect_refusal "dump of a folder" "is a folder" "$tool" dump "$d/folder"
expect_refusal "JSON from a folder" "is a folder" "$tool" write "$d/folder" "$d/x.dat"
expect_refusal "write into a folder" "is a folder" "$tool" write "$d/new.json" "$d/folder"
expect_refusal "dump of a device" "not a regular file" "$tool" dump /dev/zero
mkfifo "$d/fifo"
expect_refusal "dump of a pipe" "not a regular file" timeout 10 "$tool" dump "$d/fifo"
head -c 17000000 /dev/zero > "$d/huge.dat"
expect_refusal "dump of a 17 MB file" "more than the 16777216" "$tool" dump "$d/huge.dat"
printf '{"playername": "a",\n "customerId": tru}' > "$d/bad.json"
expect_refusal "JSON syntax" "line 2, column" "$tool" write "$d/bad.json" "$d/x.dat"

echo null > "$d/null"
for member in materialOwned baitOwned itemsOwned map7AvaHunt dailyHunts playername; do
  replaced "$member" "$d/null" "$d/null-$member.json"
  expect_round_trip "null $member" "$d/null-$member.json"
  grep -q "\"$member\": null" "$d/r1.json" || { echo "FAIL null $member is not dumped as null"; failures=$((failures + 1)); }
done
for volume in '"inf"' '"-inf"' '"nan:0x7fc00000"' '"nan:0xffc00001"' '-0.0' '1e-45'; do
  echo "$volume" > "$d/volume"
  replaced soundvolume "$d/volume" "$d/volume.json"
  expect_round_trip "volume $volume" "$d/volume.json"
done

[ "$failures" -eq 0 ] && echo "all save tool edges hold"
exit "$failures"
