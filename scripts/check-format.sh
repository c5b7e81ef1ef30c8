#!/usr/bin/env bash
# Holds the #include block at the top of every C++ file of the tree to the
# order .clang-format gives: the file's own header first, then <system>
# headers, then "project" headers, each group sorted, a blank line between
# groups. Only the include block is checked: the rest of .clang-format
# describes the style, which the tree predates in places.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
status=0
while IFS= read -r -d '' file; do
  # From the first #include, the lines that are includes or blank.
  block=$(awk '/^#include/ { on = 1 } on && !/^#include/ && !/^$/ { exit } on { print }' "$file")
  [ -n "$block" ] || continue
  sorted=$(printf '%s\n' "$block" | "$format" --style=file --assume-filename="$file")
  if [ "$block" != "$sorted" ]; then
    echo "$file: includes not in the project's order:"
    diff <(printf '%s\n' "$block") <(printf '%s\n' "$sorted") || true
    status=1
  fi
done < <(find core ui cli web/core_binding tests fuzz bench tools pictures \
           \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
exit "$status"
