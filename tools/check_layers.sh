#!/usr/bin/env bash
# Fails when a source file under src/ includes a folder above its own layer. The layers, from
# the bottom (src/CMakeLists.txt links them in the same order):
#   platform, common, schema, converter, store, binding, protocol, presentation, live,
#   graph, references, plans, import, applets, session, shell, the ui folders, app
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

declare -A allowed=(
  [platform]="platform"
  [common]="platform common"
  [schema]="schema"
  [converter]="schema converter"
  [store]="platform common schema store"
  [binding]="platform common schema converter store binding"
  [protocol]="platform common schema converter store binding protocol"
  [presentation]="platform common schema store presentation"
  [live]="platform common schema converter store binding protocol presentation live"
)
core="platform common schema converter store binding protocol presentation live"
allowed[graph]="$core graph"
allowed[references]="$core graph references"
allowed[plans]="$core plans"
allowed[import]="$core import"
allowed[applets]="$core applets"
features="graph references plans import applets"
allowed[session]="$core $features session"
allowed[shell]="$core $features session shell"

# ui folders may use every layer but the programs; app may use everything.
layer_allows() { # folder of the file, folder included
  local from=$1 to=$2
  case "$from" in
    app) return 0 ;;
    */ui) [ "$to" != app ] && return 0 || return 1 ;;
  esac
  [[ "$to" == */ui ]] && return 1
  [[ " ${allowed[$from]:-} " == *" $to "* ]]
}

status=0
while IFS= read -r file; do
  rel=${file#src/}
  folder=$(dirname "$rel")
  [ -n "${allowed[$folder]:-}" ] || [ "$folder" = app ] || [[ "$folder" == */ui ]] || {
    echo "$file: the folder src/$folder is no known layer (add it to tools/check_layers.sh)"
    status=1
    continue
  }
  while IFS=: read -r line include; do
    target=$(dirname "$include")
    if ! layer_allows "$folder" "$target"; then
      echo "$file:$line: includes \"$include\", which lies above src/$folder"
      status=1
    fi
  done < <(grep -n -o -E '^#include "[a-z_]+(/ui)?/[a-z_0-9]+\.h"' "$file" | sed -E 's/^([0-9]+):#include "(.*)"$/\1:\2/')
done < <(find src -name '*.cpp' -o -name '*.h' | sort)
[ $status -eq 0 ] && echo "layers: every include runs downward"
exit $status
