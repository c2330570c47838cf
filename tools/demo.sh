#!/usr/bin/env bash
# Sets up and builds the tool, starts the simulated flight controller on a
# pseudo-terminal and opens the tool connected to it.
# --no-connect (first argument): the tool opens on its connect page instead
# (for the upgrade dialog, which works without a link).
# --offer-update: a local software server announces a newer version
# (tools/demo-update.sh).
# Other arguments go to the tool.
set -euo pipefail
connect_arg=(--connect)
if [ "${1:-}" = "--no-connect" ]; then
  connect_arg=()
  shift
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=demo-update.sh
source "$root/tools/demo-update.sh"
demo_update_parse_args "$@"
set -- ${demo_update_args[@]+"${demo_update_args[@]}"}
bash "$root/tools/setup-deps.sh" --demo
build="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# shellcheck disable=SC2046
cmake --build "$build" -j"$(nproc)" --target fcsim fcconfig fchttpstub-server fcdemofirmware $(demo_update_targets)

# The demo's settings live in a throwaway folder (removed at the end), so the
# user's own settings are never touched.
demo_dir="$(mktemp -d)"
export XDG_CONFIG_HOME="$demo_dir/config"
cleanup() {
  [ -n "${sim_pid:-}" ] && kill "$sim_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -f "${simout:-}"
  demo_update_cleanup
  if declare -F firmware_demo_cleanup >/dev/null; then firmware_demo_cleanup; fi
  rm -rf "$demo_dir"
}
trap cleanup EXIT

# --- firmware server, demo key and signed packages ---
source "$root/tools/demo-firmware.sh"
# --- end of firmware part ---

if [ -z "${DISPLAY:-}" ]; then
  echo "No display found: starting a virtual one (Xvfb :77)."
  Xvfb :77 -screen 0 1280x800x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=:77
  sleep 1
fi

simout="$(mktemp)"
"$build/sim/fcsim" >"$simout" 2>&1 &
sim_pid=$!
demo_update_start "$build"

port="$(demo_announced PORT "$simout")"
if [ -z "$port" ]; then
  echo "The simulated controller did not start:"; cat "$simout"; exit 1
fi
echo "Simulated flight controller on $port"

# --- Registration server stand-in (setting server/registration, default
# http://127.0.0.1:8092); every registered serial number goes to the record.
cmake --build "$build" -j"$(nproc)" --target fchttpstub-server >/dev/null
regout="$(mktemp)"
"$build/sim/http/fchttpstub" --port 8092 --registration --record "$build/registrations.txt" >"$regout" 2>&1 &
reg_pid=$!
trap 'kill "$reg_pid" 2>/dev/null || true; rm -f "$regout"; cleanup' EXIT
for _ in $(seq 1 50); do
  grep -q '^URL ' "$regout" && break
  sleep 0.1
done
if grep -q '^URL ' "$regout"; then
  echo "Registration server on $(sed -n 's/^URL //p' "$regout"), record in $build/registrations.txt"
else
  echo "The registration server did not start (registration will report no network):"; cat "$regout"
fi
# --- end of the registration server block
"$build/shell/fcconfig" --port "$port" ${connect_arg[@]+"${connect_arg[@]}"} "$@" || rc=$?
demo_update_report "$build"
exit "${rc:-0}"
