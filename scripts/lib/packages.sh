# Sourced by the scripts that install the Debian packages they use.

# Run before a command that needs root: nothing when root already (as in CI),
# sudo otherwise.
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

# install_missing PACKAGE...: installs with apt-get those of the packages that
# are not installed yet; asks apt nothing when all are.
install_missing() {
  local package missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$package")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0

  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}
