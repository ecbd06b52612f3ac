#!/usr/bin/env bash
# The package on a fresh system, the way Debian tests packages: piuparts
# installs it into a minimal bookworm chroot, removes and purges it, and fails
# on anything left behind. Then, in another fresh chroot, `apt-get install
# --no-install-recommends` installs it with only what it declares, and the
# installed program, started inside the chroot against an Xvfb display whose
# socket is bound in, shows its window and ends with exit code 0 on two
# presses of Space.
#
# The chroots come from chroot.sh: the package sources this machine's apt
# uses, the base system fetched once and kept. Needs root, piuparts and
# debootstrap.
# Usage: install.sh PACKAGE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
package_dir=$1
package=$(ls "$package_dir"/lunapa2002_*.deb)
source "$(dirname "${BASH_SOURCE[0]}")/chroot.sh"
extra=()
for source in "${sources[@]}"; do
  [[ $source == "${mirror% *} $distribution "* ]] || extra+=(--extra-repo "deb $source")
done
ensure_base_system

# ---------------------------------------------------------------- piuparts

started=$SECONDS
piuparts --basetgz "$base" --distribution "$distribution" --mirror "$mirror" "${extra[@]}" \
  --no-upgrade-test --tmpdir "$e2e_dir" --log-file "$e2e_dir/piuparts.log" "$package" >/dev/null 2>&1 ||
  fail "piuparts failed: $(tail -n 40 "$e2e_dir/piuparts.log")"
tail -n 1 "$e2e_dir/piuparts.log"
echo "ok: piuparts installed, removed and purged the package, nothing left behind ($((SECONDS - started)) s)"

# ---------------------------------------------------------------- the program on a fresh system

started=$SECONDS
unpack_chroot "$base"
cp "$package" "$chroot_dir/tmp/"
{ in_chroot apt-get update -q && in_chroot apt-get install -y -q --no-install-recommends "/tmp/$(basename "$package")"; } \
  >"$e2e_dir/apt.log" 2>&1 || fail "apt-get install failed: $(tail -n 30 "$e2e_dir/apt.log")"
installed=$(in_chroot dpkg-query -W -f='${binary:Package}\n' | wc -l)
echo "ok: apt-get installed the package and its $installed-package system ($((SECONDS - started)) s)"
in_chroot dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | grep -q '^ii  lunapa2002$' ||
  fail "lunapa2002 is not installed in the chroot"
recommended=$(in_chroot dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' qt6-qpa-plugins qt6-gtk-platformtheme 2>/dev/null |
  sed -n 's/^ii  //p' || true)
[[ -z $recommended ]] || fail "packages only recommended came along: $recommended"

start_desktop
# The display's socket, bound in: the program reaches the X server through it
# as a program on that system would.
mkdir -p "$chroot_dir/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$chroot_dir/tmp/.X11-unix"
mounted+=("$chroot_dir/tmp/.X11-unix")
# Started as its menu entry starts it, with what a session of that system
# would give it: a home, a runtime folder and the display.
command=$(sed -n 's/^Exec=//p' "$chroot_dir/usr/share/applications/io.github.lunapa2002.lunapa2002.desktop")
expect_equal "the installed menu entry's command" "$command" /usr/games/lunapa2002
install -d -m 700 "$chroot_dir/run/user/0"
cat >"$e2e_dir/in-chroot" <<SCRIPT
#!/bin/sh
exec chroot "$chroot_dir" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \\
  HOME=/root LANG=C.UTF-8 XDG_RUNTIME_DIR=/run/user/0 DISPLAY=$DISPLAY $command "\$@"
SCRIPT
chmod +x "$e2e_dir/in-chroot"
LUNAPA2002="$e2e_dir/in-chroot"
start_program
await_main_window
expect_client_size
press_key space
poll "the band to turn yellow" band_is "$YELLOW"
# The fortune's message is drawn, in the Japanese font that came with the package.
text=$(dark_pixels 16 229 270 65)
((text > 50)) || fail "the text area shows $text dark pixels, no message"
echo "ok: the text area shows $text dark pixels of text"
fonts=$(grep -o '/usr/share/fonts/.*' "/proc/$program_pid/maps" | sort -u)
grep -q 'ipafont-gothic/ipagp' <<<"$fonts" || fail "the program has not loaded IPAPGothic; its fonts: $fonts"
echo "ok: the program draws in $(grep -o '[^/]*ipagp[^/]*$' <<<"$fonts" | head -n1)"
press_key space
wait_exit
# A plugin, font or library missing at run time is something Qt complains of.
[[ ! -s $e2e_dir/program.err ]] || fail "the program wrote: $(head -n 20 "$e2e_dir/program.err")"
echo "ok: the program wrote nothing to its error output"
