#!/usr/bin/env bash
# Builds Zunovo (installing what it needs) and starts it; arguments go to the player.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh" "$here/build" >&2
exec "$here/build/zunovo" "$@"
