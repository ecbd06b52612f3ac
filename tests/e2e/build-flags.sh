#!/usr/bin/env bash
# Debian's flags alone in a package's build log, as blhc reads one: every
# compile line has dpkg-buildflags' CXXFLAGS and CPPFLAGS, every link line its
# LDFLAGS, and no line names a fortify level twice, which a flag added by the
# upstream build on top of Debian's would (and which would undo a vendor's
# other level).
# Usage: build-flags.sh BUILD_LOG CXXFLAGS CPPFLAGS LDFLAGS
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
log=$1 cxxflags=$2 cppflags=$3 ldflags=$4

# The build path in -ffile-prefix-map is the build's own.
cxxflags=$(sed 's/-ffile-prefix-map=[^ ]*//' <<<"$cxxflags")
compiles=0 links=0
while IFS= read -r line; do
  words=" $line "
  if [[ $words == *" -c "* ]]; then
    compiles=$((compiles + 1))
    wanted="$cxxflags $cppflags"
  else
    links=$((links + 1))
    wanted=$ldflags
  fi
  for flag in $wanted; do
    [[ $words == *" $flag "* ]] || fail "a build line lacks Debian's $flag: $line"
  done
  fortify=$({ grep -o -- '-D_FORTIFY_SOURCE=[0-9]*' <<<"$line" || true; } | wc -l)
  ((fortify <= 1)) || fail "a build line names the fortify level $fortify times: $line"
done < <(grep -oE '(^|&& )/usr/bin/([a-z0-9_]+-)*(c|g)\+\+ .*' "$log" | sed 's/^&& //')
((compiles > 0)) || fail "no compile line in $log"
echo "ok: $compiles compile and $links link lines carry Debian's flags, each fortify level once"
