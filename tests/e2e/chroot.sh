# Fresh Debian systems for the packaging tests, sourced after lib.sh: of
# $distribution if set (bookworm unless), from the package sources this
# machine's apt uses (a suite it does not list comes from its Debian archive), the minimal base system fetched
# once and kept as a tarball in LUNAPA_CHROOT_CACHE (default
# /var/cache/lunapa2002-tests; delete a tarball there to fetch a newer one),
# the build system made from it with the package's Build-Depends (kept too,
# under a name that changes with the Build-Depends), and chroots unpacked
# from either, whose mounts go before lib.sh's clean-up removes $e2e_dir.
# Needs root and debootstrap.

if [[ $(id -u) -ne 0 ]]; then
  echo "skipped: chroot needs root"
  exit 77
fi

distribution=${distribution:-bookworm}
cache=${LUNAPA_CHROOT_CACHE:-/var/cache/lunapa2002-tests}
base="$cache/$distribution-minbase.tar.gz"
mkdir -p "$cache"

# The machine's package sources for this distribution, as apt reads them
# (one-line or deb822 files alike): "URI SUITE COMPONENT" per index.
mapfile -t sources < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
  'Identifier: Packages' | awk -v d="$distribution" '$2 == d || index($2, d "-") == 1' | sort -u)
if ((${#sources[@]} == 0)); then
  archive=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
    awk '$2 !~ /-/ && $1 !~ /security/ {print $1; exit}')
  [[ -n $archive ]] || fail "apt has no package source for $distribution, nor a Debian archive"
  sources=("$archive $distribution main")
fi
sources_list() { printf 'deb %s\n' "${sources[@]}"; }
mirror=$(awk -v d="$distribution" '$2 == d {print $1, $3; exit}' < <(printf '%s\n' "${sources[@]}"))
[[ -n $mirror ]] || fail "apt has no source for $distribution itself"

# keep_tarball ROOT TARBALL: packs a system as a tarball of the cache and removes it.
keep_tarball() {
  chroot "$1" apt-get clean
  tar -C "$1" -czf "$2.new" . && mv "$2.new" "$2"
  rm -rf --one-file-system "$1"
}

# ensure_base_system: the minimal base system, fetched unless kept.
ensure_base_system() {
  if [[ -s $base ]]; then
    echo "ok: the minimal $distribution kept in $base serves"
    return
  fi
  local started=$SECONDS root="$e2e_dir/debootstrap"
  debootstrap --variant=minbase "$distribution" "$root" "${mirror% *}" >"$e2e_dir/debootstrap.log" 2>&1 ||
    fail "debootstrap failed: $(tail -n 20 "$e2e_dir/debootstrap.log")"
  keep_tarball "$root" "$base"
  echo "ok: fetched a minimal $distribution and kept it as $base ($((SECONDS - started)) s)"
}

chroot_dir="$e2e_dir/chroot"
mounted=()
# lib.sh's clean-up removes $e2e_dir, chroot and all: the mounts must go
# first, or it would remove what they show (the host's X sockets). Should one
# stay, nothing is removed.
unmount_chroot() {
  local point
  for point in "${mounted[@]}"; do
    umount "$point" 2>/dev/null || umount --lazy "$point" || true
    if mountpoint -q "$point"; then
      echo "could not unmount $point: $e2e_dir is left in place" >&2
      e2e_dir=""
    fi
  done
  mounted=()
}
trap 'status=$?; unmount_chroot; set +e; (exit $status); e2e_cleanup' EXIT

# unpack_chroot TARBALL: a fresh system in $chroot_dir, with this machine's
# package sources and name service, /proc and a /dev/shm of its own (which
# faketime's semaphores need).
unpack_chroot() {
  mkdir "$chroot_dir"
  tar -C "$chroot_dir" -xzf "$1"
  sources_list >"$chroot_dir/etc/apt/sources.list"
  # Unstable's Release file is a dated snapshot that apt would call expired.
  [[ $distribution != @(sid|unstable) ]] ||
    echo 'Acquire::Check-Valid-Until "false";' >"$chroot_dir/etc/apt/apt.conf.d/99snapshot"
  cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
  mount -t proc proc "$chroot_dir/proc"
  mounted+=("$chroot_dir/proc")
  mkdir -p "$chroot_dir/dev/shm"
  mount -t tmpfs -o mode=1777 shm "$chroot_dir/dev/shm"
  mounted+=("$chroot_dir/dev/shm")
}

in_chroot() { chroot "$chroot_dir" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }

# as_builder COMMAND...: runs COMMAND in the chroot as the unprivileged user
# who builds packages there, in /build.
as_builder() { chroot --userspec=1000:1000 "$chroot_dir" env -i PATH=/usr/local/bin:/usr/bin:/bin \
  HOME=/build LC_ALL=C.UTF-8 "$@"; }

# ensure_system_with NAME PACKAGE...: sets kept_system to the tarball of the
# base system with PACKAGEs installed, kept under a name that changes with
# them, made unless kept.
ensure_system_with() {
  ensure_base_system
  local name=$1 key started=$SECONDS
  shift
  key=$(sha256sum <<<"$*" | cut -c1-12)
  kept_system="$cache/$distribution-$name-$key.tar.gz"
  if [[ -s $kept_system ]]; then
    echo "ok: the $name system kept in $kept_system serves"
    return
  fi
  unpack_chroot "$base"
  { in_chroot apt-get update -q && in_chroot apt-get install -y -q --no-install-recommends "$@"; } \
    >"$e2e_dir/$name-tools.log" 2>&1 || fail "installing the $name tools failed: $(tail -n 30 "$e2e_dir/$name-tools.log")"
  unmount_chroot
  keep_tarball "$chroot_dir" "$kept_system"
  echo "ok: installed the $name tools and kept the $name system as $kept_system ($((SECONDS - started)) s)"
}

# ensure_build_system SOURCE_DIR: sets build_system to the tarball of the base
# system with what building the package needs (build-essential and the
# Build-Depends of SOURCE_DIR/debian/control), fakeroot (which dpkg before
# 1.22.13 uses for the binary targets when debian/control does not say
# Rules-Requires-Root) and faketime, made unless kept.
ensure_build_system() {
  ensure_base_system
  local build_depends key tools=(build-essential fakeroot faketime)
  build_depends=$(sed -n '/^Build-Depends:/,/^[^ ]/{/^Build-Depends:\|^ /p}' "$1/debian/control")
  key=$(sha256sum <<<"${tools[*]} $build_depends" | cut -c1-12)
  build_system="$cache/$distribution-build-$key.tar.gz"
  if [[ -s $build_system ]]; then
    echo "ok: the build system kept in $build_system serves"
    return
  fi
  local started=$SECONDS
  unpack_chroot "$base"
  mkdir -p "$chroot_dir/tmp/source/debian"
  cp "$1/debian/control" "$1/debian/changelog" "$chroot_dir/tmp/source/debian/"
  { in_chroot apt-get update -q &&
    in_chroot apt-get install -y -q --no-install-recommends "${tools[@]}" &&
    in_chroot apt-get build-dep -y -q /tmp/source; } >"$e2e_dir/build-depends.log" 2>&1 ||
    fail "installing the Build-Depends failed: $(tail -n 30 "$e2e_dir/build-depends.log")"
  rm -rf "$chroot_dir/tmp/source"
  in_chroot useradd --uid 1000 --user-group --home-dir /build --create-home builder
  unmount_chroot
  keep_tarball "$chroot_dir" "$build_system"
  echo "ok: installed the Build-Depends and kept the build system as $build_system ($((SECONDS - started)) s)"
}

# build_package SOURCE BUILD_DIR UMASK TZ BUILD_OPTIONS COMMAND...: in a fresh
# build system, the unprivileged builder unpacks the source in BUILD_DIR and
# runs COMMAND (dpkg-buildpackage, perhaps under faketime) in it, under that
# umask and time zone, with DEB_BUILD_OPTIONS=BUILD_OPTIONS; dpkg-buildpackage
# takes SOURCE_DATE_EPOCH from the changelog. SOURCE is either the release
# tarball lunapa2002-VERSION.tar.xz, which becomes the .orig tarball, is
# unpacked, and gets $source_dir's debian/ laid into it, or a .dsc, unpacked
# with dpkg-source from the files beside it. What it makes is copied to
# $e2e_dir/built.
build_package() {
  local source=$1 build_dir=$2 mask=$3 zone=$4 options=$5 started=$SECONDS unpack
  shift 5
  unpack_chroot "$build_system"
  install -d -o 1000 -g 1000 "$chroot_dir$build_dir"
  if [[ $source == *.dsc ]]; then
    cp "$source" "$(dirname "$source")"/lunapa2002_*.tar.* "$chroot_dir$build_dir/"
    unpack="dpkg-source -x $(basename "$source")"
  else
    local orig
    orig=$(basename "$source" .tar.xz)
    orig=${orig/lunapa2002-/lunapa2002_}.orig.tar.xz
    cp "$source" "$chroot_dir$build_dir/$orig"
    cp -r "$source_dir/debian" "$chroot_dir$build_dir/debian"
    unpack="tar -xJf $orig && mv debian lunapa2002-*/"
  fi
  chown -R 1000:1000 "$chroot_dir$build_dir"
  as_builder sh -c "umask $mask && cd $build_dir && $unpack &&
      cd lunapa2002-*/ && TZ=$zone DEB_BUILD_OPTIONS='$options' $*" >"$e2e_dir/build.log" 2>&1 ||
    fail "dpkg-buildpackage failed: $(tail -n 40 "$e2e_dir/build.log")"
  mkdir -p "$e2e_dir/built"
  find "$chroot_dir$build_dir" -maxdepth 1 -type f -name 'lunapa2002*_*' -exec cp {} "$e2e_dir/built/" \;
  unmount_chroot
  rm -rf --one-file-system "$chroot_dir"
  echo "ok: $* built it in $build_dir, umask $mask, TZ=$zone, options '$options' ($((SECONDS - started)) s)"
}
