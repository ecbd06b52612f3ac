# The checks every test script reports through, sourced by lib.sh and by the
# tests that need no display.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# expect_equal WHAT ACTUAL EXPECTED
expect_equal() {
  [[ $2 == "$3" ]] || fail "$1: got '$2', expected '$3'"
  echo "ok: $1 = '$3'"
}
