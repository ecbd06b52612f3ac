#!/usr/bin/env bash
# What the program touches outside itself, traced with strace through a whole
# session (start, draw a fortune, close): it opens no file but system
# libraries and Qt's own files, fonts and their caches, locale data and what
# belongs to its display; it changes no file but the font caches; it starts no
# other program; and its only sockets are its display's, the session bus
# and the accessibility bus, run by with-accessibility-bus.sh as a desktop with
# a screen reader has them. Every traced call is judged and all that reach
# outside are shown.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

: "${DBUS_SESSION_BUS_ADDRESS:?run by with-accessibility-bus.sh}"
accessibility_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress)
accessibility_bus=${accessibility_bus//[[:space:]]/}

home=${HOME:?}
cache_home=${XDG_CACHE_HOME:-$home/.cache}
config_home=${XDG_CONFIG_HOME:-$home/.config}
data_home=${XDG_DATA_HOME:-$home/.local/share}
program_dir=$(dirname "$LUNAPA2002")

# readable PATH: a file the program may open to read.
readable() {
  case $1 in
  # System libraries, the loader's cache, Qt's plugins and data, the
  # processor count glibc and Qt read.
  /etc/ld.so.cache | /lib/x86_64-linux-gnu/* | /usr/lib/x86_64-linux-gnu/* | /usr/share/qt6/*) ;;
  /sys/devices/system/cpu/*) ;;
  # Qt looks for its plugin folders ("platforms", "styles") beside the program too.
  "$program_dir"/+([a-z])) ;;
  # Fonts, fontconfig's configuration and caches.
  /etc/fonts | /etc/fonts/* | /usr/share/fontconfig/* | /usr/share/fonts | /usr/share/fonts/*) ;;
  /usr/local/share/fonts | /usr/local/share/fonts/* | /var/cache/fontconfig/*) ;;
  "$cache_home"/fontconfig/* | "$home"/.fontconfig/* | "$config_home"/fontconfig/*) ;;
  "$data_home"/fonts | "$data_home"/fonts/* | "$home"/.fonts | "$home"/.fonts/*) ;;
  # Locale data: glibc's, its message catalogues, Xlib's.
  /usr/lib/locale/* | /usr/share/locale/* | /usr/share/X11/locale/*) ;;
  # The display: its authority, the user's X resources, the pointer's cursor theme.
  "${XAUTHORITY:-$home/.Xauthority}" | "$home"/.Xdefaults | "$home"/.Xdefaults-*) ;;
  /usr/share/icons/*/cursors/* | /usr/share/icons/*/index.theme | /usr/share/pixmaps/*/cursors/*) ;;
  "$home"/.icons/*/cursors/* | "$home"/.icons/*/index.theme | "$data_home"/icons/*/cursors/*) ;;
  # The session bus's machine id.
  /etc/machine-id | /var/lib/dbus/machine-id) ;;
  *) return 1 ;;
  esac
}

# writable PATH: a file the program may create, change or remove.
writable() {
  case $1 in
  "$cache_home"/fontconfig | "$cache_home"/fontconfig/* | /var/cache/fontconfig/*) ;;
  *) return 1 ;;
  esac
}

# bus_socket ADDRESS: the socket of a D-Bus address, "/path" or "@abstract name".
bus_socket() {
  local address=${1%%,*}
  case $address in
  unix:path=*) echo "${address#unix:path=}" ;;
  unix:abstract=*) echo "@${address#unix:abstract=}" ;;
  *) fail "cannot tell the socket of the bus address $1" ;;
  esac
}

# reachable SOCKET: a socket address the program may connect to.
reachable() {
  case $1 in
  "@/tmp/.X11-unix/X${DISPLAY#:}" | "/tmp/.X11-unix/X${DISPLAY#:}") ;;
  "$(bus_socket "$DBUS_SESSION_BUS_ADDRESS")" | "$(bus_socket "$accessibility_bus")") ;;
  *) return 1 ;;
  esac
}

# finding LINE: whether a trace line is outside what the program may do.
finding() {
  local line=$1 call path
  [[ $line =~ ^[0-9]+\ +([a-z0-9_]+)\( ]] || return 1
  call=${BASH_REMATCH[1]}
  path=""
  [[ $line =~ \"([^\"]*)\" ]] && path=${BASH_REMATCH[1]}
  case $call in
  open | openat | openat2)
    # Opened by a folder's descriptor instead of a name we can judge.
    [[ $path == /* ]] || return 0
    if [[ $line == *O_WRONLY* || $line == *O_RDWR* || $line == *O_CREAT* || $line == *O_TRUNC* ]]; then
      ! writable "$path"
    else
      ! readable "$path"
    fi
    ;;
  creat | truncate | mkdir | mkdirat | rename | renameat | renameat2 | unlink | unlinkat)
    # Qt makes sure the runtime folder it was given exists.
    [[ $call == mkdir && $path == "${XDG_RUNTIME_DIR:-}" ]] && return 1
    ! writable "$path"
    ;;
  execve | execveat) [[ $path != "$LUNAPA2002" ]] ;;
  socket) [[ $line != *AF_UNIX* ]] ;;
  connect)
    [[ $line =~ sun_path=(@?)\"([^\"]*)\" ]] || return 0
    ! reachable "${BASH_REMATCH[1]}${BASH_REMATCH[2]}"
    ;;
  # bind, listen: the program serves nothing.
  *) return 0 ;;
  esac
}

trace="$e2e_dir/program.strace"
start_desktop
start_program_under strace -D -f -o "$trace" \
  -e trace=open,openat,openat2,creat,truncate,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,execve,execveat,socket,connect,bind,listen \
  -e signal=none
traced=$program_pid
draw_and_close --by-pictures
# The tracer, a process of its own, writes the program's end last.
poll "strace to finish the trace" grep -qE "^$traced +[+]{3} exited with 0 [+]{3}" "$trace"

# connected_to SOCKET: the trace shows a connection to it.
connected_to() {
  if [[ $1 == @* ]]; then
    grep -qF "sun_path=@\"${1#@}\"" "$trace"
  else
    grep -qF "sun_path=\"$1\"" "$trace"
  fi
}

findings=()
judged=0
while IFS= read -r line; do
  judged=$((judged + 1))
  if finding "$line"; then findings+=("$line"); fi
done <"$trace"
# The trace holds the session: the program reached its display and the
# accessibility bus, and read its font.
connected_to "/tmp/.X11-unix/X${DISPLAY#:}" || connected_to "@/tmp/.X11-unix/X${DISPLAY#:}" ||
  fail "the trace shows no connection to the display"
connected_to "$(bus_socket "$accessibility_bus")" || fail "the trace shows no connection to the accessibility bus"
grep -q 'ipafont-gothic/.*\.ttf' "$trace" || fail "the trace shows no font opened"
if ((${#findings[@]} > 0)); then
  printf 'outside: %s\n' "${findings[@]}" >&2
  fail "${#findings[@]} of $judged traced calls reach outside the system libraries, fonts, locale, display and buses"
fi
echo "ok: all $judged traced calls stay inside the system libraries, fonts, locale, display and buses"
