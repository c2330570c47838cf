# Self-update part of the demo, sourced by tools/demo.sh.
#
# With --offer-update the demo starts a local software server (fchttpstub)
# that announces a newer version: a folder with version.txt, a change log,
# an installer and its Ed25519 signature for that version
# (tools/demo-sign.sh), all made here with a key of the demo's own. The tool is pointed at that server and trusts that key through
# a settings file of the demo's own (the user's settings are copied into it
# and left unchanged), so a user can accept the offer, read the change log,
# download and check the installer and see it handed over to the stand-in
# update program built next to the tool.

# shellcheck source=demo-sign.sh
source "$(dirname "${BASH_SOURCE[0]}")/demo-sign.sh"

demo_update_offer=0
demo_update_args=()
demo_update_dir=""
demo_update_server_pid=""

# Waits up to 5 s for a line "$1 <value>" in the file $2 (a helper's start
# announcement) and prints the value; prints nothing when none came.
demo_announced() {
  local value="" i
  for i in $(seq 1 50); do
    value="$(sed -n "s/^$1 //p" "$2" | head -n 1)"
    [ -n "$value" ] && break
    sleep 0.1
  done
  printf '%s' "$value"
}

# Takes --offer-update out of the demo's arguments; the rest stays in
# demo_update_args for the tool.
demo_update_parse_args() {
  demo_update_args=()
  local a
  for a in "$@"; do
    if [ "$a" = "--offer-update" ]; then
      demo_update_offer=1
    else
      demo_update_args+=("$a")
    fi
  done
}

# Targets the demo builds for the self-update.
demo_update_targets() {
  [ "$demo_update_offer" = 1 ] && echo "fchttpstub-server upgradePlugin_hx9"
  return 0
}

# Makes the server folder, starts the server and writes the settings.
# $1: the build folder.
demo_update_start() {
  [ "$demo_update_offer" = 1 ] || return 0
  local build="$1"
  if ! command -v openssl >/dev/null; then
    echo "--offer-update needs the openssl command (Debian package openssl)."; return 1
  fi
  demo_update_dir="$(mktemp -d)"
  local pub="$demo_update_dir/root/downloads/firmware/hx9/software/plotwise2"
  mkdir -p "$pub"

  printf 'V1.0.5\n' >"$pub/version.txt"
  printf '%s\n' "V1.0.5 更新说明（演示）" "1. 航线页面显示改进" "2. 固件升级提示更清楚" \
    | iconv -f UTF-8 -t GBK >"$pub/changelog.txt"
  # A stand-in installer of 10,000,000 bytes (at least 9,728,000 are expected).
  head -c 10000000 /dev/urandom >"$pub/Plotwise_hx9.exe"
  openssl genpkey -algorithm ed25519 -out "$demo_update_dir/key.pem" 2>/dev/null
  # Signed for the version announced above.
  demo_sign "$demo_update_dir/key.pem" installer V1.0.5 "$pub/Plotwise_hx9.exe"
  local pem
  pem="$(openssl pkey -in "$demo_update_dir/key.pem" -pubout)"
  rm -f "$demo_update_dir/key.pem"

  local out="$demo_update_dir/server.out"
  "$build/sim/http/fchttpstub" --port 0 --root "$demo_update_dir/root" >"$out" 2>&1 &
  demo_update_server_pid=$!
  local url
  url="$(demo_announced URL "$out")"
  if [ -z "$url" ]; then
    echo "The local software server did not start:"; cat "$out"; return 1
  fi

  # A settings file of the demo's own, starting from the user's; the user's
  # fontconfig settings stay visible.
  local user_config="${XDG_CONFIG_HOME:-$HOME/.config}"
  local config="$demo_update_dir/config"
  mkdir -p "$config/fcconfig"
  [ -f "$user_config/fcconfig/fcconfig.ini" ] && cp "$user_config/fcconfig/fcconfig.ini" "$config/fcconfig/"
  [ -d "$user_config/fontconfig" ] && ln -s "$user_config/fontconfig" "$config/fontconfig"
  # INI text of the PEM key: its line ends written as \n inside quotes.
  local pem_ini
  pem_ini="$(printf '%s' "$pem" | sed ':a;N;$!ba;s/\n/\\n/g')"
  printf '\n[server]\nsoftware=%s\n[update]\npublicKey="%s\\n"\n' "$url" "$pem_ini" \
    >>"$config/fcconfig/fcconfig.ini"
  export XDG_CONFIG_HOME="$config"

  rm -f "$build/shell/upgradePlugin_hx9.record"
  echo "Local software server on $url announces V1.0.5 (installer signed with the demo's key)."
}

# After the tool has ended: what the stand-in update program recorded.
demo_update_report() {
  [ "$demo_update_offer" = 1 ] || return 0
  local record="$1/shell/upgradePlugin_hx9.record"
  if [ -f "$record" ]; then
    echo "The stand-in update program was started; its record ($record):"
    sed 's/^/  /' "$record"
  fi
}

demo_update_cleanup() {
  [ -n "$demo_update_server_pid" ] && kill "$demo_update_server_pid" 2>/dev/null || true
  [ -n "$demo_update_dir" ] && rm -rf "$demo_update_dir"
  return 0
}
