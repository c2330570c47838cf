# shellcheck shell=bash
# Signing of the demo's firmware packages and installer, sourced by
# tools/demo-firmware.sh and tools/demo-update.sh (and run by the tests).
#
# An Ed25519 signature (64 raw bytes, the file's address followed by .sig)
# covers a header that says what the file is for, then the file itself:
#   fcconfig-signature-v1\n
#   package <path>\n       the entry's package path on the firmware server,
#                          as requested, e.g. /fc/Hx9v2_210218.firmware
#   installer <version>\n  the version the software server announces in
#                          version.txt, without surrounding white space
#   <the file's bytes>
#
# demo_sign KEY.pem package|installer SUBJECT FILE   writes FILE.sig
demo_sign() {
  local key="$1" purpose="$2" subject="$3" file="$4" message rc=0
  message="$(mktemp)"
  if { printf 'fcconfig-signature-v1\n%s %s\n' "$purpose" "$subject" && cat "$file"; } >"$message"; then
    openssl pkeyutl -sign -rawin -inkey "$key" -in "$message" -out "$file.sig" || rc=$?
  else
    rc=1
  fi
  rm -f "$message"
  return "$rc"
}
