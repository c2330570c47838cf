#!/usr/bin/env bash
# Sets up and builds the tool, starts the simulated flight controller on a
# pseudo-terminal and opens the tool connected to it. With --no-connect as
# the first argument the tool opens on its connect page instead (for the
# upgrade dialog, which works without a link). Other arguments go to the tool.
set -euo pipefail
connect_arg=(--connect)
if [ "${1:-}" = "--no-connect" ]; then
  connect_arg=()
  shift
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup-deps.sh" --demo
build="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target fcsim fcconfig fchttpstub-server fcdemofirmware

# The demo's settings live in a throwaway folder (removed at the end), so the
# user's own settings are never touched. Font aliases come along.
demo_dir="$(mktemp -d)"
if [ -d "${XDG_CONFIG_HOME:-$HOME/.config}/fontconfig" ]; then
  mkdir -p "$demo_dir/config"
  cp -r "${XDG_CONFIG_HOME:-$HOME/.config}/fontconfig" "$demo_dir/config/"
fi
export XDG_CONFIG_HOME="$demo_dir/config"
cleanup() {
  [ -n "${sim_pid:-}" ] && kill "$sim_pid" 2>/dev/null || true
  if declare -F firmware_demo_cleanup >/dev/null; then firmware_demo_cleanup; fi
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -f "${simout:-}"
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

port=""
for _ in $(seq 1 50); do
  port="$(sed -n 's/^PORT //p' "$simout" | head -n 1)"
  [ -n "$port" ] && break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "The simulated controller did not start:"; cat "$simout"; exit 1
fi
echo "Simulated flight controller on $port"
"$build/shell/fcconfig" --port "$port" ${connect_arg[@]+"${connect_arg[@]}"} "$@"
