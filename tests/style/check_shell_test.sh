#!/usr/bin/env bash
# The shell check against small trees: a clean tree passes, with a helper
# that a test sources beside itself; a finding fails it wherever the check
# is to look, naming the script, and a script outside those places is left
# alone.
set -euo pipefail

here=$(dirname "$0")
check=$here/check_shell.sh
rc=$here/../../.shellcheckrc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A variable set and never used: the finding that started this check.
bad='#!/usr/bin/env bash\nunused=1\n'
failures=0

# expect PATH pass|fail: a clean tree with the bad script at PATH
expect() {
  local path=$1 want=$2 tree got named
  tree=$(mktemp -d "$work/tree.XXXX")
  mkdir -p "$tree/scripts" "$tree/tests/e2e" "$tree/bench/startup" "$tree/.ci"
  cp "$rc" "$tree/.shellcheckrc"
  printf '#!/usr/bin/env bash\necho run\n' >"$tree/scripts/run.sh"
  cat >"$tree/tests/e2e/lib.sh" <<'LIB'
# shellcheck shell=bash
begin() {
  # shellcheck disable=SC2034  # for the test that sources this file
  greeting=hello
}
LIB
  cat >"$tree/tests/e2e/t.sh" <<'TEST'
#!/usr/bin/env bash
. "$(dirname "$0")/lib.sh"
begin
echo "$greeting"
TEST
  printf '#!/usr/bin/env bash\necho bench\n' >"$tree/bench/startup/b.sh"
  printf '#!/usr/bin/env bash\nexec bash scripts/run.sh\n' >"$tree/.ci/run"
  if [ -n "$path" ]; then
    mkdir -p "$tree/$(dirname "$path")"
    printf '%b' "$bad" >"$tree/$path"
  fi
  if bash "$check" "$tree" >"$tree.out" 2>&1; then got=pass; else got=fail; fi
  named=$(sed -n 's/^In \(.*\) line [0-9]*:$/\1/p' "$tree.out" | sort -u | tr '\n' ' ')
  if [ "$got" != "$want" ]; then
    echo "bad script at '$path': expected $want, got $got: $(cat "$tree.out")" >&2
    failures=$((failures + 1))
  elif [ "$want" = fail ] && [ "$named" != "$path " ]; then
    echo "bad script at '$path': the report names '$named'" >&2
    failures=$((failures + 1))
  fi
}

expect "" pass
expect scripts/install.sh fail
expect tests/e2e/deep/er/case.sh fail
expect bench/cli/cli.sh fail
expect .ci/run fail
expect docs/example.sh pass
expect scripts/tools/nested.sh pass

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "every case as expected"
