# Firmware part of the demo, sourced by tools/demo.sh after the build.
# Expects: $build (build folder), $demo_dir (the demo's throwaway folder; the
# tool's settings live under it for this run) and demo_announced (from
# tools/demo-update.sh). Starts the local firmware
# server on a folder of demo notes and packages, makes a demo Ed25519 key
# with openssl, signs every package with it for its entry's path
# (tools/demo-sign.sh), and stores the server's address and the public key
# in the demo's settings. Defines firmware_demo_cleanup.

# shellcheck source=demo-sign.sh
source "$(dirname "${BASH_SOURCE[0]}")/demo-sign.sh"

fw_root="$demo_dir/firmware-server"
fw_key="$demo_dir/firmware-demo-key.pem"
mkdir -p "$fw_root"

openssl genpkey -algorithm ed25519 -out "$fw_key" 2>/dev/null
openssl pkey -in "$fw_key" -pubout -out "$fw_key.pub"
"$build/sim/bootloader/fcdemofirmware" --out "$fw_root" >"$demo_dir/firmware-packages.txt"
while read -r _ path pkg; do
  demo_sign "$fw_key" package "$path" "$pkg"
done <"$demo_dir/firmware-packages.txt"

"$build/sim/http/fchttpstub" --port 0 --root "$fw_root" >"$demo_dir/firmware-server.out" 2>&1 &
fw_server_pid=$!
firmware_demo_cleanup() {
  kill "$fw_server_pid" 2>/dev/null || true
}

fw_url="$(demo_announced URL "$demo_dir/firmware-server.out")"
if [ -z "$fw_url" ]; then
  echo "The local firmware server did not start:"; cat "$demo_dir/firmware-server.out"; exit 1
fi
"$build/sim/bootloader/fcdemofirmware" --server "$fw_url" --public-key "$fw_key.pub"
echo "Firmware server on $fw_url (signed demo packages; extraction codes Bz6demo and Wq4demo)"
