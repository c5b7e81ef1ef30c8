#!/usr/bin/env bash
# Runs every mic3201calc-cli command of the README's command-line section, in
# an empty folder: each must succeed, and each output line the README shows
# under a "$ " command must be what the program prints.
# Usage: readme_commands.sh README CLI
set -euo pipefail
readme=$1
cli=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The section from "## Command line" to the next "## ".
section=$(awk '/^## Command line$/ {on=1; next} on && /^## / {exit} on' "$readme")

# Commands: lines starting with build/cli/mic3201calc-cli or "$ build/cli/...",
# continued by a trailing backslash; comments after '#' dropped.
commands=()
shown=()  # for each command: the lines the README shows after it, if any
current=""
collecting=-1
while IFS= read -r line; do
    if [[ -n $current ]]; then
        current+=" ${line%\\}"
        [[ $line == *\\ ]] || { commands+=("$current"); shown+=(""); current=""; }
        continue
    fi
    if [[ $line == '```' ]]; then collecting=-1; continue; fi
    if [[ $line =~ ^(\$\ )?build/cli/mic3201calc-cli ]]; then
        text=${line#\$ }
        text=${text%%#*}
        if [[ $text == *\\ ]]; then current=${text%\\}; continue; fi
        commands+=("$text")
        shown+=("")
        [[ $line == \$* ]] && collecting=$((${#commands[@]} - 1))
        continue
    fi
    if (( collecting >= 0 )) && [[ $line != "  ..." ]]; then
        shown[$collecting]+="$line"$'\n'
    fi
done <<< "$section"

(( ${#commands[@]} >= 6 )) || { echo "only ${#commands[@]} commands found"; exit 1; }
failed=0
for i in "${!commands[@]}"; do
    command=${commands[$i]/build\/cli\/mic3201calc-cli/$cli}
    # Output redirected by the README goes into the work folder.
    if ! (cd "$work" && eval "$command" > "$work/out.txt" 2> "$work/err.txt"); then
        echo "FAILED: ${commands[$i]}"; cat "$work/err.txt"; failed=1; continue
    fi
    while IFS= read -r expected; do
        [[ -z $expected ]] && continue
        grep -qxF -- "$expected" "$work/out.txt" || {
            echo "NOT PRINTED by ${commands[$i]}: '$expected'"; failed=1; }
    done <<< "${shown[$i]}"
done
echo "${#commands[@]} README commands run"
exit $failed
