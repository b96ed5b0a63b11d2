#!/usr/bin/env bash
# Installs the Debian packages that are missing, through apt (with sudo when not root).
#   scripts/install-missing.sh WHO ITEM...
# WHO prefixes the one line said before installing. An ITEM is a package name, there when dpkg
# has it installed, or COMMAND:PACKAGE, there when the command is (a node from elsewhere brings
# its own npm, which Debian's npm package would conflict with).
set -euo pipefail
who="$1"
shift
missing=()
for item in "$@"; do
    case "$item" in
        *:*) command -v "${item%%:*}" >/dev/null || missing+=("${item#*:}") ;;
        *) dpkg-query -W -f='${Status}' "$item" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$item") ;;
    esac
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "$who: installing ${missing[*]}"
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
# Through env: sudo drops the caller's environment, and apt must not stop to ask questions.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
