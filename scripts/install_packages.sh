#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing. Without the right to, prints the line that does.
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
  echo "This system has no Debian packages. Assuming that it has the like of: $*" >&2
  exit 0
fi

missing=()
for package in "$@"; do
  [[ $(dpkg-query --show --showformat='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

if (($(id -u) == 0)); then
  as_root=()
elif sudo --non-interactive true 2>/dev/null; then
  as_root=(sudo)
else
  echo "Some packages are missing. Install them with this line, then try again:" >&2
  echo "sudo apt-get update && sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
